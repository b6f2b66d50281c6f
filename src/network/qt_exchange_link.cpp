/*
 * Fetches one address at a time over Qt Network and hands the exchange core the gathered body
 * through the done callback. The manager and two single-shot timers are made on the first get; the
 * silence timer restarts on each header or chunk, while the overall timer runs once per request. A
 * timer firing or an oversized answer stores the reason in cutOff_ and aborts the reply, so
 * finished reports that outcome instead of a status. drop disconnects a reply before aborting it,
 * so a dropped request never reaches done.
 */
#include "network/qt_exchange_link.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace pelorix {

QtExchangeLink::QtExchangeLink(std::chrono::milliseconds silence, std::chrono::milliseconds overall,
                               std::size_t answerCap)
    : silence_(silence), overall_(overall), answerCap_(answerCap) {}

// drop disconnects any reply still running, so its abort cannot call back into this object while
// it is destroyed.
QtExchangeLink::~QtExchangeLink() {
    drop();
}

// The reason is stored before the abort, because the abort makes the reply finish, and finished
// takes its outcome from cutOff_.
void QtExchangeLink::cutOff(ExchangeAnswer::Outcome why) {
    cutOff_ = why;
    if (reply_) reply_->abort();
}

void QtExchangeLink::get(const std::string& address, Received received, Done done) {
    // A new request replaces any earlier one: the earlier one's done is cleared and never called.
    drop();
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        silenceTimer_ = std::make_unique<QTimer>();
        silenceTimer_->setSingleShot(true);
        QObject::connect(silenceTimer_.get(), &QTimer::timeout,
                         [this] { cutOff(ExchangeAnswer::Outcome::Silent); });
        overallTimer_ = std::make_unique<QTimer>();
        overallTimer_->setSingleShot(true);
        QObject::connect(overallTimer_.get(), &QTimer::timeout,
                         [this] { cutOff(ExchangeAnswer::Outcome::TooSlow); });
    }
    received_ = std::move(received);
    done_ = std::move(done);
    body_ = {};
    // Reset for each request, so a cut-off from an earlier request cannot mark this one.
    cutOff_ = ExchangeAnswer::Outcome::Answered;
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::UserAgentHeader, "Pelorix");
    // A redirect ends the request with its own status: the core refuses it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    reply_ = manager_->get(request);
    // Headers count as a sign of life. A declared length over the cap ends the request before any
    // body is read: with a cap of 1,000,000 bytes, a length of 2,000,000 gives TooLarge at once.
    // Otherwise the body's room is reserved up front.
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, [this] {
        silenceTimer_->start(silence_);
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid()) return;
        if (length.toULongLong() > answerCap_) return cutOff(ExchangeAnswer::Outcome::TooLarge);
        body_.reserve(static_cast<std::size_t>(length.toULongLong()));
    });
    QObject::connect(reply_, &QNetworkReply::readyRead, [this] { this->received(); });
    QObject::connect(reply_, &QNetworkReply::finished, [this] { finished(); });
    // The overall timer starts only here, so it bounds the whole request however steadily the data
    // comes.
    silenceTimer_->start(silence_);
    overallTimer_->start(overall_);
}

void QtExchangeLink::received() {
    // A line still sending is never cut off for being slow, only for falling silent.
    silenceTimer_->start(silence_);
    const QByteArray chunk = reply_->readAll();
    body_.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    // The cap is checked after the chunk is added. Once the cap is passed, received_ is no longer
    // told of the size.
    if (body_.size() > answerCap_) return cutOff(ExchangeAnswer::Outcome::TooLarge);
    if (received_) received_(body_.size());
}

void QtExchangeLink::finished() {
    silenceTimer_->stop();
    overallTimer_->stop();
    ExchangeAnswer answer;
    answer.outcome = cutOff_;
    // Only a request that was not cut off reads a status and body; a cut-off one reports its
    // reason with neither.
    if (cutOff_ == ExchangeAnswer::Outcome::Answered) {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            // Bytes that arrived after the last readyRead are taken here, so the body is complete.
            const QByteArray rest = reply_->readAll();
            body_.append(rest.constData(), static_cast<std::size_t>(rest.size()));
            answer.status = status.toInt();
            answer.body = std::move(body_);
            answer.location = reply_->rawHeader("Location").toStdString();
        } else {
            // No answer from a server at all: no route, no name, refused, or its certificate
            // failed the check.
            answer.outcome = ExchangeAnswer::Outcome::NoConnection;
        }
    }
    // deleteLater, not delete, because this runs inside the reply's own finished signal.
    reply_->deleteLater();
    reply_.clear();
    body_ = {};
    // The listener may ask for the next list at once.
    auto done = std::move(done_);
    // Everything is cleared before done runs, so a get called from inside done keeps the callbacks
    // it installs.
    done_ = {};
    received_ = {};
    if (done) done(std::move(answer));
}

void QtExchangeLink::cancel() {
    drop();
}

void QtExchangeLink::drop() {
    done_ = {};
    received_ = {};
    if (silenceTimer_) silenceTimer_->stop();
    if (overallTimer_) overallTimer_->stop();
    // The timers exist only after the first get, and the reply exists only while a request runs,
    // so repeated drops do nothing more.
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_.clear();
    // Disconnected before the abort, so the finished signal the abort raises never reaches
    // finished() with reply_ already cleared.
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
}

} // namespace pelorix
