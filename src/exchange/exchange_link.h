#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace pelorix {

// What one request to the exchange's information server came back with.
struct ExchangeAnswer {
    // Silent: no byte came for kExchangeSilence; TooSlow: the whole answer took longer than
    // kExchangeOverall.
    enum class Outcome { Answered, NoConnection, Silent, TooSlow, TooLarge };
    Outcome outcome = Outcome::Answered;
    int status = 0; // the server's HTTP status when answered
    std::string body;
    // Where a redirect (a 3xx status) sent the request; it is never followed to another server.
    std::string location = {};
};

// The exchange's server as the core reaches it: one GET at a time, answered later from the event
// loop. The program's link goes through Qt Network with the system's certificate checks; tests
// hand in their own.
class ExchangeLink {
public:
    using Done = std::function<void(ExchangeAnswer)>;
    // The bytes of the answer received so far, told while it comes.
    using Received = std::function<void(std::size_t bytes)>;

    virtual ~ExchangeLink() = default;
    // Starts fetching `address`; `done` is called once, after get returned — never after cancel.
    virtual void get(const std::string& address, Received received, Done done) = 0;
    // Drops the request under way, if any.
    virtual void cancel() = 0;
};

// A slow line is let finish while it sends: a request is given up only when no byte came for
// the first limit, or when the whole answer took longer than the second. An answer longer than
// the cap is cut off unread (the whole futures list is a quarter of a megabyte).
inline constexpr std::chrono::milliseconds kExchangeSilence{15000};
inline constexpr std::chrono::milliseconds kExchangeOverall{120000};
inline constexpr std::size_t kExchangeAnswerCap = 16 * 1024 * 1024;

// The information server's address: $PELORIX_EXCHANGE_URL when set and not empty (a mirror, a
// test's local server), else the exchange's own public address; no slash at the end.
// Why an answer from `address` cannot be read, in one Russian sentence: no connection, silence,
// too slow or too large, a redirect (never followed), a status other than 200; empty when it can.
std::string answerFailure(const ExchangeAnswer& answer, const std::string& address);

inline constexpr const char* kExchangeDefaultAddress = "https://iss.moex.com";
std::string exchangeAddress();

} // namespace pelorix
