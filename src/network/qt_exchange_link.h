#pragma once

#include "exchange/exchange_link.h"

#include <QByteArray>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace pelorix {

// The exchange's server reached through Qt Network. Nothing network-related exists before the
// first request: a trader who never fetches pays nothing for it at start. Certificates are
// checked by the system's store as Qt does by default; a failed check ends the request. No
// redirect is followed: the answer taken is the exchange's own or none.
class QtExchangeLink : public ExchangeLink {
public:
    explicit QtExchangeLink(std::chrono::milliseconds silence = kExchangeSilence,
                            std::chrono::milliseconds overall = kExchangeOverall,
                            std::size_t answerCap = kExchangeAnswerCap);
    ~QtExchangeLink() override;

    void get(const std::string& address, Received received, Done done) override;
    void cancel() override;

private:
    void received();
    void finished();
    void drop();
    void cutOff(ExchangeAnswer::Outcome why);

    std::chrono::milliseconds silence_;
    std::chrono::milliseconds overall_;
    std::size_t answerCap_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::unique_ptr<QTimer> silenceTimer_;
    std::unique_ptr<QTimer> overallTimer_;
    QPointer<QNetworkReply> reply_;
    // Gathered as the core takes it: a list of megabytes is never copied once more at its end.
    std::string body_;
    ExchangeAnswer::Outcome cutOff_ = ExchangeAnswer::Outcome::Answered;
    Received received_;
    Done done_;
};

} // namespace pelorix
