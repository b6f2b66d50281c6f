#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace pelorix {

// What one request to the exchange's information server came back with.
struct ExchangeAnswer {
    enum class Outcome { Answered, NoConnection, TimedOut, TooLarge };
    Outcome outcome = Outcome::Answered;
    int status = 0; // the server's HTTP status when answered
    std::string body;
};

// The exchange's server as the core reaches it: one GET at a time, answered later from the event
// loop. The program's link goes through Qt Network with the system's certificate checks; tests
// hand in their own.
class ExchangeLink {
public:
    virtual ~ExchangeLink() = default;
    // Starts fetching `address`; `done` is called once, after get returned — never after cancel.
    virtual void get(const std::string& address, std::function<void(ExchangeAnswer)> done) = 0;
    // Drops the request under way, if any.
    virtual void cancel() = 0;
};

// A request unanswered this long is given up; an answer longer than the cap is cut off unread
// (the whole futures list is under a megabyte).
inline constexpr std::chrono::milliseconds kExchangeTimeout{15000};
inline constexpr std::size_t kExchangeAnswerCap = 16 * 1024 * 1024;

// The information server's address: $PELORIX_EXCHANGE_URL when set and not empty (a mirror, a
// test's local server), else the exchange's own public address; no slash at the end.
inline constexpr const char* kExchangeDefaultAddress = "https://iss.moex.com";
std::string exchangeAddress();

} // namespace pelorix
