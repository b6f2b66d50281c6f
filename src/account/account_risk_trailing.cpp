// The account's window: the chandelier level beside each open trade's stop.
#include "account/account_risk_window.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/text.h"

namespace pelorix {

namespace {

// The days and the multiple as typed, the ATR by the trader's settings; none for a figure that
// cannot be used.
std::optional<ChandelierTerms> termsOf(const std::string& days, const std::string& multiple,
                                       const AtrSettings& atr, char sep) {
    const auto d = numberOrNone(trimmed(days), sep);
    const auto m = numberOrNone(trimmed(multiple), sep);
    if (!d || !m || *d < 1 || *d > kLongestAtrDays || *d != static_cast<int>(*d) || !(*m > 0) ||
        *m > kLargestAtrMultiple)
        return std::nullopt;
    return ChandelierTerms{static_cast<int>(*d), *m, atr.period, atr.method};
}

} // namespace

void AccountRiskWindow::showTrailing(const std::vector<JournalEntry>& entries) {
    const char sep = env().decimalSeparator;
    const auto terms = termsOf(chandelierDaysEdit.text(), chandelierMultipleEdit.text(), atr_, sep);
    if (!terms) {
        trailingFigures.setText(say("AccountRisk", "Дней — целое число от 1 до 250, множитель ATR "
                                                   "— больше 0 и не больше 100."));
        return;
    }
    try {
        // The levels need the prices alone, all tickers read at once.
        const auto daily = [this](const std::vector<std::string>& tickers) {
            return candles_.daily(tickers, CandleStore::Times::Skip);
        };
        trailingFigures.setText(trailingText(trailingLines(entries, daily, *terms), *terms, sep));
    } catch (const AppError& e) {
        // The candles' file could not be read: the levels are not shown, the risk still is.
        trailingFigures.setText(e.message() + ".");
    }
}

} // namespace pelorix
