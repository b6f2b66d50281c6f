/*
 * Finds which MetaTrader account still needs its server clock's offset from UTC, asks the trader
 * for it, and reads the answer. accountWithoutServerClock finds the first such account among the
 * fills. ServerClockNeeded carries that account out of the import as a refusal.
 * serverClockQuestion builds the question, and serverOffsetOf turns the typed answer into minutes
 * or into a problem text to show above the question again.
 */
#include "statements/server_clock.h"

#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "statements/statement_fault.h"

#include <cmath>

namespace pelorix {

namespace {

bool fromMetaTrader(const StatementRead& read) {
    return read.source == StatementSource::MetaTrader5 ||
           read.source == StatementSource::MetaTrader4;
}

} // namespace

std::string accountNamed(const std::string& account) {
    return account.empty() ? say("ServerClock", "без номера") : account;
}

std::optional<std::string> accountWithoutServerClock(const StatementRead& read,
                                                     const std::map<std::string, int>& known) {
    if (!fromMetaTrader(read)) return std::nullopt;
    for (const BrokerFill& fill : read.fills) {
        // A fill without its own account falls back on the statement's, which may be empty too.
        const std::string& account = fill.account.empty() ? read.account : fill.account;
        if (!known.contains(account)) return account;
    }
    return std::nullopt;
}

ServerClockNeeded::ServerClockNeeded(std::string account)
    : Refusal(describe({StatementFault::Code::ServerClockUnknown, {}, {}, account})),
      account_(std::move(account)) {}

std::string serverClockQuestion(const std::string& account, const std::string& problem) {
    std::string question =
        fill(say("ServerClock",
                 "Время сделок в отчёте MetaTrader счёта %1 записано по часам сервера брокера. "
                 "На сколько часов они отличаются от UTC? Например, «+2» или «+3».\n"
                 "Ответ запомнится для этого счёта."),
             {accountNamed(account)});
    // A problem from the last answer goes above the question, separated by a blank line.
    return problem.empty() ? question : problem + "\n\n" + question;
}

std::string serverClockUntold(const std::string& account) {
    return describe({StatementFault::Code::ServerClockUntold, {}, {}, account});
}

ServerOffsetAnswer serverOffsetOf(std::string_view typed, char sep) {
    std::string text = trimmed(std::string(typed));
    int sign = 1;
    if (text.starts_with("+")) {
        text.erase(0, 1);
    } else if (text.starts_with("-")) {
        sign = -1;
        text.erase(0, 1);
    } else if (text.starts_with("\u2212")) { // the minus sign a text editor may put
        sign = -1;
        text.erase(0, std::string_view("\u2212").size());
    }
    // A second sign, as in "+-3", is refused before the number is read.
    const auto hours = text.empty() || text.front() == '+' || text.front() == '-'
                           ? std::nullopt
                           : numberOrNone(text, sep);
    const double quarters = hours ? static_cast<double>(*hours) * 4 : 0;
    // Only whole quarters of an hour pass: "5,5" gives 22 quarters, while "5,3" gives 21.2 and is
    // refused. East is allowed up to 14 hours and west up to 12.
    if (!hours || quarters != std::floor(quarters) || *hours > (sign > 0 ? 14 : 12))
        return {std::nullopt,
                describe({StatementFault::Code::NotAnOffset, {}, std::string(typed)})};
    // 22 quarters times 15 gives 330 minutes, and the sign makes a west offset negative.
    return {static_cast<int>(sign * quarters * 15), {}};
}

} // namespace pelorix
