#pragma once

#include "base/market_tab.h"
#include "calc/trade_ticket.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// What the calculation concluded about a ticket it sized. The words the trader reads depend on
// the market and the side, so the verdict carries them; verdictText alone turns it into words.
enum class VerdictCode {
    None,         // no judgement: the stop lies farther than the accepted risk allows
    NoSense,      // the market risk outweighs the yield
    OverRisk,     // the position asked for risks more than accepted: only part of it may go in
    WholeCapital, // stocks: the whole capital keeps within the accepted risk
    WithinRisk,   // futures and Forex: the contracts or the lot asked for keep within it
};

struct Verdict {
    VerdictCode code = VerdictCode::None;
    MarketTab market = MarketTab::Stocks;
    PositionSide side = PositionSide::Long;
    // WithinRisk: the contracts or the lot exactly as the trader typed them.
    std::string size = {};

    bool operator==(const Verdict&) const = default;
};

// The verdict in the program's words, as the main window shows it; empty for none.
std::string verdictText(const Verdict& verdict);

// The journal keeps a verdict as a code, the market and the side being the entry's own:
//   ""                 no verdict
//   "no_sense"         the risk outweighs the yield
//   "over_risk"        only part of the position may go in
//   "whole_capital"    stocks: the whole capital may go in
//   "within_risk:<n>"  futures, Forex: <n> is the contracts or the lot as typed
// A code never changes once released; its words may.
std::string verdictCode(const Verdict& verdict);
// The verdict a stored code stands for on that market and side; none for a text that is no
// code, or a code that market never gives.
std::optional<Verdict> verdictOfCode(std::string_view code, MarketTab market, PositionSide side);
// The verdict whose words are exactly `sentence` on that market and side; none for any other
// text.
std::optional<Verdict> verdictOfSentence(std::string_view sentence, MarketTab market,
                                         PositionSide side);

// What the journal keeps for a verdict it was given as words (an older journal, a CSV): the code
// of a sentence the calculation writes; any other text as it is, for nothing stored is lost.
std::string storedVerdictOf(std::string_view sentence, MarketTab market, PositionSide side);
// The words of a verdict as the journal keeps it: a code's sentence, any other text as it is.
std::string shownVerdict(std::string_view stored, MarketTab market, PositionSide side);

} // namespace pelorix
