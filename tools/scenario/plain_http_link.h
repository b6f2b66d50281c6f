#pragma once

#include "exchange/exchange_link.h"

#include <functional>
#include <string>

namespace pelorix::scenario {

// The exchange reached from a script: plain HTTP only (a local server or a mirror named by
// PELORIX_EXCHANGE_URL), one request at a time, answered when the script serves it. An https
// address is no connection here: the runner has no TLS, and never talks to the exchange itself.
class PlainHttpLink : public ExchangeLink {
public:
    void get(const std::string& address, Received received, Done done) override;
    void cancel() override;
    // Answers the request under way, and each one its answer leads to.
    void serveAll();

private:
    std::string address_;
    std::function<void(ExchangeAnswer)> done_;
};

} // namespace pelorix::scenario
