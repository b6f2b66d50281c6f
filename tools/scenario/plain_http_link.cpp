/*
 * Answers an exchange request with one blocking HTTP/1.0 GET. split breaks the address apart, and
 * fetch resolves it, connects, sends, and reads until the server closes, then cuts the status,
 * body and Location header out of the raw bytes. PlainHttpLink keeps only the last address and
 * callback that get was given, and nothing is fetched until serveAll runs. serveAll hands each
 * answer to its callback and keeps going while that callback asks again. Failures come back as an
 * ExchangeAnswer with an outcome other than Answered and a zero status.
 */
#include "plain_http_link.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pelorix::scenario {

namespace {

using Outcome = ExchangeAnswer::Outcome;
using Clock = std::chrono::steady_clock;

// Owns the descriptor so that each early return of fetch closes it; -1 means none was opened.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

// Host, port and path of an "http://host[:port]/path" address; false for any other.
bool split(const std::string& address, std::string& host, std::string& port, std::string& path) {
    const std::string scheme = "http://";
    if (address.rfind(scheme, 0) != 0) return false;
    const std::string rest = address.substr(scheme.size());
    const auto slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    path = slash == std::string::npos ? "/" : rest.substr(slash);
    // The last colon splits off the port; with no colon the port is "80".
    const auto colon = authority.rfind(':');
    host = authority.substr(0, colon);
    port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    return !host.empty();
}

// The value of a header of the answer's head, its name in lower case; empty when absent.
std::string header(const std::string& head, const std::string& name) {
    std::size_t at = 0;
    // Each search starts after a CRLF, so the status line itself is never read as a header.
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        const auto colon = head.find(':', at);
        const auto end = head.find("\r\n", at);
        // A line without a colon, or whose first colon lies past its end, is skipped.
        if (colon == std::string::npos || colon > end) continue;
        std::string field = head.substr(at, colon - at);
        for (char& c : field)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (field != name) continue;
        // With no CRLF after the last header, the value runs to the end of the head.
        std::string value =
            head.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
        // Only leading spaces are dropped; trailing ones stay in the value.
        value.erase(0, value.find_first_not_of(' '));
        return value;
    }
    return {};
}

// Runs one whole exchange on the calling thread, bounded overall by kExchangeOverall and by
// kExchangeSilence between reads.
ExchangeAnswer fetch(const std::string& address) {
    std::string host, port, path;
    if (!split(address, host, port, path)) return {Outcome::NoConnection, 0, {}, {}};
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Only the first address that getaddrinfo returns is tried.
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return {Outcome::NoConnection, 0, {}, {}};
    Socket s;
    s.fd = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    const bool connected = s.fd >= 0 && ::connect(s.fd, found->ai_addr, found->ai_addrlen) == 0;
    // The list is freed only after connect, which reads found->ai_addr.
    freeaddrinfo(found);
    if (!connected) return {Outcome::NoConnection, 0, {}, {}};
    // HTTP/1.0 has the server close after its answer, so the end of the stream (recv returning 0)
    // marks the end of the body.
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: " + host +
                                "\r\nAccept: application/json\r\nUser-Agent: Pelorix\r\n\r\n";
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; a short send counts as no connection.
    if (::send(s.fd, request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size()))
        return {Outcome::NoConnection, 0, {}, {}};
    const auto deadline = Clock::now() + kExchangeOverall;
    std::string raw;
    char buffer[65536];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return {Outcome::TooSlow, 0, {}, {}};
        pollfd p{s.fd, POLLIN, 0};
        // Each wait is the smaller of the silence limit and the time left, so the timeout outcome
        // tells which limit ran out. For example, 3 s left and a 10 s silence limit waits 3 s and
        // reports TooSlow.
        const auto wait = std::min(left, kExchangeSilence);
        if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0)
            return {wait == left ? Outcome::TooSlow : Outcome::Silent, 0, {}, {}};
        const ssize_t n = ::recv(s.fd, buffer, sizeof buffer, 0);
        if (n < 0) return {Outcome::NoConnection, 0, {}, {}};
        if (n == 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
        // The head may push the raw answer one buffer past the body cap before reading stops; the
        // body alone is checked again below.
        if (raw.size() > kExchangeAnswerCap + 65536) return {Outcome::TooLarge, 0, {}, {}};
    }
    const auto headEnd = raw.find("\r\n\r\n");
    const auto space = raw.find(' ');
    // The status is what atoi reads after the first space, so "HTTP/1.1 302 Found" gives 302. A
    // head without a blank line after it counts as no connection.
    if (headEnd == std::string::npos || space == std::string::npos || raw.rfind("HTTP/", 0) != 0)
        return {Outcome::NoConnection, 0, {}, {}};
    ExchangeAnswer answer{Outcome::Answered, std::atoi(raw.c_str() + space + 1),
                          raw.substr(headEnd + 4), header(raw.substr(0, headEnd), "location")};
    if (answer.body.size() > kExchangeAnswerCap) return {Outcome::TooLarge, 0, {}, {}};
    return answer;
}

} // namespace

// Only records the request. The Received callback is ignored, and a second get replaces a first
// one that has not been answered.
void PlainHttpLink::get(const std::string& address, Received, Done done) {
    address_ = address;
    done_ = std::move(done);
}

// With the callback dropped, serveAll finds nothing to answer.
void PlainHttpLink::cancel() {
    done_ = {};
}

void PlainHttpLink::serveAll() {
    // The callback is moved out and cleared before the call, so a get made from inside it fills
    // done_ again and keeps the loop going; clearing it also avoids relying on a moved-from
    // function's state.
    while (done_) {
        auto done = std::move(done_);
        done_ = {};
        done(fetch(address_));
    }
}

} // namespace pelorix::scenario
