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
// checked by the system's store as Qt does by default; a failed check ends the request.
class QtExchangeLink : public ExchangeLink {
public:
    explicit QtExchangeLink(std::chrono::milliseconds timeout = kExchangeTimeout,
                            std::size_t answerCap = kExchangeAnswerCap);
    ~QtExchangeLink() override;

    void get(const std::string& address, std::function<void(ExchangeAnswer)> done) override;
    void cancel() override;

private:
    void received();
    void finished();
    void drop();

    std::chrono::milliseconds timeout_;
    std::size_t answerCap_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::unique_ptr<QTimer> timer_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    ExchangeAnswer::Outcome cutOff_ = ExchangeAnswer::Outcome::Answered;
    std::function<void(ExchangeAnswer)> done_;
};

} // namespace pelorix
