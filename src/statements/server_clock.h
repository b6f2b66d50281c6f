#pragma once

#include "base/app_error.h"
#include "statements/broker_fill.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// A MetaTrader statement writes its times on the broker's server clock, which differs from one
// broker to the next (most run at UTC+2 in winter and UTC+3 in summer). The trader tells it once
// for each account; it is kept in the journal's file and never asked again.

// The first account of a MetaTrader statement whose server clock the journal does not hold
// (`known`: minutes east of UTC by account), among those its fills name; none for another
// broker's statement or when every account's is held.
std::optional<std::string> accountWithoutServerClock(const StatementRead& read,
                                                     const std::map<std::string, int>& known);

// An account as a message names it: its number, or words for one the statement left unnumbered.
std::string accountNamed(const std::string& account);

// The import waits for the trader to tell the server clock of `account`.
class ServerClockNeeded : public Refusal {
public:
    explicit ServerClockNeeded(std::string account);
    const std::string& account() const { return account_; }

private:
    std::string account_;
};

// What the box offers before the trader types anything: the clock of most brokers' servers.
inline constexpr const char* kUsualServerOffset = "+3";
// The question about `account`'s server clock; `problem` (what was wrong with the last answer)
// goes above it.
std::string serverClockQuestion(const std::string& account, const std::string& problem = {});
// Said when the trader closes the question unanswered: nothing is imported.
std::string serverClockUntold(const std::string& account);
// The trader's answer, hours east of UTC with an optional sign and the locale's separator
// («+3», «-5», «5,5»), in minutes: a whole quarter of an hour from −12 to +14 hours. Else why
// not, as a sentence to put above the question again.
struct ServerOffsetAnswer {
    std::optional<int> minutes;
    std::string problem;
};
ServerOffsetAnswer serverOffsetOf(std::string_view typed, char sep);

} // namespace pelorix
