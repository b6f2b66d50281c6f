#pragma once

#include "base/numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The account limits a plan or the open trades can break.
enum class LimitKind { TotalRisk, InstrumentRisk, GroupRisk, Margin, DayLoss, WeekLoss };

// A limit the account breaks, with its figures: what stands against the capital, in % of it,
// and the limit. The words come from breachText alone.
struct LimitBreach {
    LimitKind kind = LimitKind::TotalRisk;
    // % of the capital; none for a risk without bound (a trade without a stop).
    std::optional<Real> percent = std::nullopt;
    Real limit = 0;        // % of the capital
    std::string name = {}; // the instrument or the group of a risk by instrument or by group

    // The day's or the week's loss: a new plan is saved only once the trader confirms it.
    bool lossStop() const { return kind == LimitKind::DayLoss || kind == LimitKind::WeekLoss; }
    bool operator==(const LimitBreach&) const = default;
};

// "Риск по группе «нефть» 6,20 % капитала — больше лимита 5 %", figures with `sep`.
std::string breachText(const LimitBreach& breach, char sep);
// The breaches in one line: "Лимит …; лимит …".
std::string breachesLine(const std::vector<LimitBreach>& breaches, char sep);

// The journal keeps the breaches as codes with their figures, `;` between breaches:
//   <kind>:<percent>:<limit>[:<name>]
// kind: total_risk, instrument_risk, group_risk, margin, day_loss, week_loss; the percent to
// hundredths and the limit with a point for decimals, the percent "-" for a risk without bound;
// the name last, its `%` and `;` written %25 and %3B. "" is no breach.
std::string breachesCode(const std::vector<LimitBreach>& breaches);
// The breaches a code stands for; none for a text that is no such code.
std::optional<std::vector<LimitBreach>> breachesOfCode(std::string_view code);
// The breaches whose line the program wrote is exactly `line` (with either decimal separator);
// none for any other text.
std::optional<std::vector<LimitBreach>> breachesOfLine(std::string_view line);

// What the journal keeps for breaches it was given as words (an older journal, a CSV): their
// code, or a line the program did not write as it is, for nothing stored is lost.
std::string storedBreachesOf(std::string_view line);
// The words of breaches as the journal keeps them: a code's line, any other text as it is.
std::string shownBreaches(std::string_view stored, char sep);

} // namespace pelorix
