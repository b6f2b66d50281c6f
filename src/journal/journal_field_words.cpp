// The codes the journal's file keeps for a trade's market, side and state, and the words the
// trader reads for them.
#include "journal/journal_fields.h"

#include "base/say.h"

#include <array>

namespace pelorix {

namespace {

// A code's position in each array is the value its conversion uses to find it. Markets use
// tabIndexOf, states use the enum's value, and sides put Long at 0 and Short at 1. Reordering an
// array swaps what the file's codes mean.
constexpr std::array<std::string_view, 3> kMarketCodes{"stocks", "futures", "forex"};
constexpr std::array<std::string_view, 2> kSideCodes{"long", "short"};
constexpr std::array<std::string_view, 4> kStateCodes{"plan", "open", "closed", "cancelled"};

} // namespace

std::string_view marketCode(MarketTab market) {
    // No range check: tabIndexOf must give 0, 1 or 2 here.
    return kMarketCodes[static_cast<std::size_t>(tabIndexOf(market))];
}

// The position of a matched code goes back through marketTabOf, so this inverts marketCode only
// while tabIndexOf and marketTabOf agree. An unknown code, including an empty one, gives none.
std::optional<MarketTab> marketOfCode(std::string_view code) {
    for (std::size_t i = 0; i < kMarketCodes.size(); ++i)
        if (code == kMarketCodes[i]) return marketTabOf(static_cast<int>(i));
    return std::nullopt;
}

std::string_view sideCode(PositionSide side) {
    return kSideCodes[side == PositionSide::Long ? 0 : 1];
}

std::optional<PositionSide> sideOfCode(std::string_view code) {
    if (code == kSideCodes[0]) return PositionSide::Long;
    if (code == kSideCodes[1]) return PositionSide::Short;
    return std::nullopt;
}

std::string_view stateCode(EntryState state) {
    return kStateCodes[static_cast<std::size_t>(state)];
}

// Only states listed in kEntryStates can be read back, although stateCode writes any state.
std::optional<EntryState> stateOfCode(std::string_view code) {
    for (const EntryState s : kEntryStates)
        if (code == stateCode(s)) return s;
    return std::nullopt;
}

// The words are built on the first call and returned by reference to the static array, so the
// reference lasts for the whole run. stateOfWord matches CSV cells against exactly these strings.
const std::string& stateWord(EntryState state) {
    static const std::array<std::string, 4> words{
        SAY_NOOP("Journal", "План"), SAY_NOOP("Journal", "Открыта"), SAY_NOOP("Journal", "Закрыта"),
        SAY_NOOP("Journal", "Отменена")};
    return words[static_cast<std::size_t>(state)];
}

std::optional<EntryState> stateOfWord(std::string_view word) {
    for (const EntryState s : kEntryStates)
        if (word == stateWord(s)) return s;
    return std::nullopt;
}

// The market names are taken once, on the first call, and kept for every later call.
const std::string& marketWord(MarketTab market) {
    static const std::array<std::string, 3> words{marketName(MarketTab::Stocks),
                                                  marketName(MarketTab::Futures),
                                                  marketName(MarketTab::Forex)};
    return words[static_cast<std::size_t>(tabIndexOf(market))];
}

const std::string& sideWord(PositionSide side) {
    static const std::array<std::string, 2> words{sideName(PositionSide::Long),
                                                  sideName(PositionSide::Short)};
    return words[side == PositionSide::Long ? 0 : 1];
}

} // namespace pelorix
