/*
 * Parses ISO date texts into calendar days and uses them to tell how far a futures contract is
 * from its last trading day, and whether an instrument's figures are stale. dayOf does the
 * parsing. daysToLastTrade turns two parsed days into a count, and the refusal and warning texts
 * are chosen from that count. figuresStale counts weekdays after the date figuresSetAt picks.
 */
#include "exchange/instrument_dates.h"

#include "base/say.h"

#include <chrono>

namespace pelorix {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

std::optional<sys_days> dayOf(const std::string& text) {
    // Only the first ten characters are read, so "2026-12-17T10:00" is 17 December 2026. A shorter
    // text, or one without dashes at positions 4 and 7, is no date.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    try {
        const std::chrono::year_month_day d{std::chrono::year{std::stoi(text.substr(0, 4))},
                                            std::chrono::month(std::stoul(text.substr(5, 2))),
                                            std::chrono::day(std::stoul(text.substr(8, 2)))};
        // A month of 13 or a 31 February builds without error but fails ok(), so it is refused
        // here.
        if (!d.ok()) return std::nullopt;
        return sys_days(d);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool tradingDay(sys_days d) {
    const std::chrono::weekday w{d};
    return w != std::chrono::Saturday && w != std::chrono::Sunday;
}

} // namespace

std::optional<int> daysToLastTrade(const ExchangeInstrument& instrument, const std::string& today) {
    if (instrument.market != ExchangeMarket::Futures) return std::nullopt;
    const auto last = dayOf(instrument.lastTradeDate);
    const auto now = dayOf(today);
    if (!last || !now) return std::nullopt;
    // A last day of 2026-12-17 gives 2 when today is 2026-12-15, and -1 when today is 2026-12-18.
    return static_cast<int>((*last - *now).count());
}

std::string expiryRefusal(const ExchangeInstrument& instrument, const std::string& today) {
    const auto left = daysToLastTrade(instrument, today);
    // Only a count below zero refuses: on the last day itself the contract is still tradable.
    if (!left || *left >= 0) return {};
    return fill(say("Exchange", "Контракт %1 больше не торгуется: его последний день торгов %2. "
                                "Выберите следующий контракт."),
                {instrument.ticker, russianDate(instrument.lastTradeDate)});
}

std::string expiryWarning(const ExchangeInstrument& instrument, const std::string& today) {
    const auto left = daysToLastTrade(instrument, today);
    // The warning runs from kExpiryWarningDays (5) days before through the last day itself. With 6
    // days left it is empty, and with 0 days left the shorter text below is used.
    if (!left || *left < 0 || *left > kExpiryWarningDays) return {};
    if (*left == 0) return say("Exchange", "Сегодня последний день торгов контрактом");
    return fill(say("Exchange", "Последний день торгов %1, через %2 дн."),
                {russianDate(instrument.lastTradeDate), std::to_string(*left)});
}

const std::string& figuresSetAt(const ExchangeInstrument& instrument) {
    return instrument.marginSetAt.empty() ? instrument.fetchedAt : instrument.marginSetAt;
}

bool figuresStale(const ExchangeInstrument& instrument, const std::string& today) {
    const auto fetched = dayOf(figuresSetAt(instrument));
    const auto now = dayOf(today);
    // An unreadable set date or today counts as stale.
    if (!fetched || !now) return true;
    int tradingDays = 0;
    // Counts weekdays after the set day through today, stopping at two. Set on Friday, checked on
    // Monday gives 1, which is not stale; checked on Tuesday gives 2, which is stale.
    for (sys_days d = *fetched + days(1); d <= *now && tradingDays < 2; d += days(1))
        tradingDays += tradingDay(d);
    return tradingDays > 1;
}

std::string russianDate(const std::string& isoDate) {
    // A shorter text is returned as it stands; "2026-12-17" becomes "17.12.2026".
    if (isoDate.size() < 10) return isoDate;
    return isoDate.substr(8, 2) + "." + isoDate.substr(5, 2) + "." + isoDate.substr(0, 4);
}

} // namespace pelorix
