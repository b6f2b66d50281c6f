#include "network/qt_exchange_link.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace pelorix {

QtExchangeLink::QtExchangeLink(std::chrono::milliseconds timeout, std::size_t answerCap)
    : timeout_(timeout), answerCap_(answerCap) {}

QtExchangeLink::~QtExchangeLink() {
    drop();
}

void QtExchangeLink::get(const std::string& address, std::function<void(ExchangeAnswer)> done) {
    drop();
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        timer_ = std::make_unique<QTimer>();
        timer_->setSingleShot(true);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            cutOff_ = ExchangeAnswer::Outcome::TimedOut;
            if (reply_) reply_->abort();
        });
    }
    done_ = std::move(done);
    body_.clear();
    cutOff_ = ExchangeAnswer::Outcome::Answered;
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::UserAgentHeader, "Pelorix");
    reply_ = manager_->get(request);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toULongLong() > answerCap_) {
            cutOff_ = ExchangeAnswer::Outcome::TooLarge;
            reply_->abort();
        }
    });
    QObject::connect(reply_, &QNetworkReply::readyRead, [this] { received(); });
    QObject::connect(reply_, &QNetworkReply::finished, [this] { finished(); });
    timer_->start(timeout_);
}

void QtExchangeLink::received() {
    body_ += reply_->readAll();
    if (static_cast<std::size_t>(body_.size()) > answerCap_) {
        cutOff_ = ExchangeAnswer::Outcome::TooLarge;
        reply_->abort();
    }
}

void QtExchangeLink::finished() {
    timer_->stop();
    ExchangeAnswer answer;
    answer.outcome = cutOff_;
    if (cutOff_ == ExchangeAnswer::Outcome::Answered) {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            body_ += reply_->readAll();
            answer.status = status.toInt();
            answer.body = body_.toStdString();
        } else {
            // No answer from a server at all: no route, no name, refused, or its certificate
            // failed the check.
            answer.outcome = ExchangeAnswer::Outcome::NoConnection;
        }
    }
    reply_->deleteLater();
    reply_.clear();
    body_.clear();
    timer_->stop();
    // The listener may ask for the next block at once.
    auto done = std::move(done_);
    done_ = {};
    if (done) done(std::move(answer));
}

void QtExchangeLink::cancel() {
    drop();
}

void QtExchangeLink::drop() {
    done_ = {};
    if (timer_) timer_->stop();
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_.clear();
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
}

} // namespace pelorix
