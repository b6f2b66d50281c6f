#pragma once

#include "exchange/exchange_link.h"

#include <QString>

#include <memory>

namespace pelorix {

// The program's link to the exchange, loaded from the network module beside the program on the
// first request. A module that cannot be loaded answers that request, and every later one, as a
// missing connection, after `get` returned, as a real link does.
class DeferredExchangeLink : public ExchangeLink {
public:
    explicit DeferredExchangeLink(QString moduleFile);
    ~DeferredExchangeLink() override;

    void get(const std::string& address, Received received, Done done) override;
    void cancel() override;

private:
    ExchangeLink* loaded();

    QString moduleFile_;
    std::unique_ptr<ExchangeLink> link_;
    bool tried_ = false;
};

// The network module's file, in the program's folder.
QString networkModuleFile();

} // namespace pelorix
