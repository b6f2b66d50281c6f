/*
 * Each case builds a ticket that would pass every check for its side and market, changes one or
 * two fields, and presses the calculation through CalcHarness. The chain must then stop at the
 * first failing check, either silently or with exactly one info box. Every result field must still
 * read "прежнее", Label43 must stay empty and Label11 must read "ГО:". The cases run through the
 * checks from V1 to V5. The dispatch tests cover a side or tab the code does not recognise, and a
 * refused ticket pressed after a successful one.
 */
#include "calc_harness.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelorix::testing {
namespace {

using Boxes = std::vector<std::string>;

// The cases below show this wording for long stocks only; every other side and market gets
// kCapital for a zero or empty capital or risk.
const std::string kCapitalLongStocks = "Размер капитала и Риск не могут быть меньше 0 !";
const std::string kCapital = "Размер капитала и Риск не могут быть < 0 !";
const std::string kFill = "Заполните пустые поля !";
// The double spaces belong to the expected messages, because boxes are compared as whole strings.
const std::string kLongStop = "stop loss должен быть меньше  точки входа!";
const std::string kShortStop = "stop loss должен быть больше  точки входа!";
const std::string kLongTarget = "Цель не должна быть меньше точки входа!";
const std::string kShortTarget = "Цель не должна быть больше точки входа!";
const std::string kStopEqual = "\x43топ лосс не может быть равен точке входа!"; // Latin C
// On stocks a capital below the entry price ends here, and so does a capital typed as "0,0", which
// passes the zero check.
const std::string kStocksLimit = "Цена финансового инструмента больше чем размер Вашего капитала! "
                                 "\rЛибо измените цену входа, либо размер счета";

enum Side { Long, Short };
// These values go straight into Ticket::tab as the tab index.
enum Tab { Stocks = 0, Futures = 1, Forex = 2 };

// A ticket that passes every check of its branch, with one change applied.
Ticket ticket(Side side, Tab tab, const std::function<void(Ticket&)>& change = {}) {
    Ticket t;
    t.side = side == Long ? "Лонг" : "Шорт";
    t.tab = tab;
    t.capital = "100000";
    t.risk = "2";
    t.entry = "100";
    // With the stop 5 away on the losing side and the target 15 away on the winning side, the
    // default ticket is valid, so a change to one field can trip only its own check.
    t.stop = side == Long ? "95" : "105";
    t.target = side == Long ? "115" : "85";
    // The change runs after the defaults, so it can empty or override any field; with no change
    // the valid ticket is returned as is.
    if (change) change(t);
    return t;
}

struct ChainCase {
    const char* name;
    Ticket ticket;
    Boxes boxes; // empty: refused silently
};

// Where a case breaks two fields, the expected box belongs to the earlier check, which fixes the
// order of the chain. EmptyEntryBeforeCapital has an empty entry and a zero capital, yet shows no
// box, because V1 refuses first and silently.
const ChainCase kCases[] = {
    // V1 comes first and is silent.
    {"EmptyEntryBeforeCapital",
     ticket(Long, Stocks, [](Ticket& t) { t.entry = "", t.capital = "0"; }),
     {}},
    {"EmptyStop", ticket(Short, Futures, [](Ticket& t) { t.stop = ""; }), {}},
    {"EmptyEntryOnForex", ticket(Long, Forex, [](Ticket& t) { t.entry = ""; }), {}},
    // V2: long stocks have their own wording; a text "0,0" is a value.
    {"ZeroEntryAndZeroCapital",
     ticket(Long, Stocks, [](Ticket& t) { t.entry = "0", t.capital = "0"; }),
     {info(kCapitalLongStocks)}},
    {"EmptyCapitalLongStocks",
     ticket(Long, Stocks, [](Ticket& t) { t.capital = ""; }),
     {info(kCapitalLongStocks)}},
    {"ZeroRiskLongStocks",
     ticket(Long, Stocks, [](Ticket& t) { t.risk = "0"; }),
     {info(kCapitalLongStocks)}},
    {"ZeroCapitalShortStocks",
     ticket(Short, Stocks, [](Ticket& t) { t.capital = "0"; }),
     {info(kCapital)}},
    {"ZeroCapitalLongFutures",
     ticket(Long, Futures, [](Ticket& t) { t.capital = "0"; }),
     {info(kCapital)}},
    {"EmptyRiskShortFutures",
     ticket(Short, Futures, [](Ticket& t) { t.risk = ""; }),
     {info(kCapital)}},
    {"ZeroCapitalLongForex",
     ticket(Long, Forex, [](Ticket& t) { t.capital = "0"; }),
     {info(kCapital)}},
    {"ZeroRiskShortForex", ticket(Short, Forex, [](Ticket& t) { t.risk = "0"; }), {info(kCapital)}},
    {"CapitalZeroCommaZeroMeetsTheStocksLimit",
     ticket(Long, Stocks, [](Ticket& t) { t.capital = "0,0"; }),
     {info(kStocksLimit)}},
    // V3: the market's fields.
    {"ZeroEntry", ticket(Long, Stocks, [](Ticket& t) { t.entry = "0"; }), {info(kFill)}},
    {"EmptyTarget", ticket(Short, Stocks, [](Ticket& t) { t.target = ""; }), {info(kFill)}},
    {"ZeroMargin", ticket(Long, Futures, [](Ticket& t) { t.margin = "0"; }), {info(kFill)}},
    {"EmptyContracts", ticket(Short, Futures, [](Ticket& t) { t.contracts = ""; }), {info(kFill)}},
    {"ZeroPointValue", ticket(Long, Futures, [](Ticket& t) { t.pointValue = "0"; }), {info(kFill)}},
    {"FuturesFieldsDoNotCountOnStocks",
     ticket(Long, Stocks, [](Ticket& t) { t.margin = "0", t.capital = "50"; }),
     {info(kStocksLimit)}},
    {"EmptyLot", ticket(Long, Forex, [](Ticket& t) { t.lot = ""; }), {info(kFill)}},
    // Emptying the instrument box looks the name up quietly, as typing does; the fill check
    // refuses it.
    {"EmptyInstrument", ticket(Short, Forex, [](Ticket& t) { t.instrument = ""; }), {info(kFill)}},
    {"ShownEmptyUsdRate",
     ticket(Long, Forex, [](Ticket& t) { t.usdRateShown = true; }),
     {info(kFill)}},
    // The fill check lets it pass; the stop check after it refuses.
    {"HiddenEmptyUsdRateIsNotTested",
     ticket(Long, Forex, [](Ticket& t) { t.stop = "100,5"; }),
     {info(kLongStop)}},
    {"ForexFieldsDoNotCountOnFutures",
     ticket(Long, Futures,
            [](Ticket& t) { t.lot = "", t.usdRateShown = true, t.contracts = "50"; }),
     {info("Внимание! Превышен лимит по ГО!")}},
    // V4, long branches: stop, target, equal.
    {"LongStopAboveEntryBeforeTarget",
     ticket(Long, Stocks, [](Ticket& t) { t.stop = "101", t.target = "90"; }),
     {info(kLongStop)}},
    {"LongStopEqualWithLowTargetGetsTarget",
     ticket(Long, Stocks, [](Ticket& t) { t.stop = "100", t.target = "90"; }),
     {info(kLongTarget)}},
    {"LongTargetAtEntry",
     ticket(Long, Futures, [](Ticket& t) { t.target = "100"; }),
     {info(kLongTarget)}},
    {"LongStopEqual", ticket(Long, Forex, [](Ticket& t) { t.stop = "100,0"; }), {info(kStopEqual)}},
    {"LongForexStopAbove",
     ticket(Long, Forex, [](Ticket& t) { t.stop = "100,5"; }),
     {info(kLongStop)}},
    // Short stocks: stop, equal, target.
    {"ShortStocksStopBelow",
     ticket(Short, Stocks, [](Ticket& t) { t.stop = "99", t.target = "120"; }),
     {info(kShortStop)}},
    {"ShortStocksStopEqualBeforeTarget",
     ticket(Short, Stocks, [](Ticket& t) { t.stop = "100", t.target = "120"; }),
     {info(kStopEqual)}},
    {"ShortStocksTargetAtEntry",
     ticket(Short, Stocks, [](Ticket& t) { t.target = "100"; }),
     {info(kShortTarget)}},
    // Short futures: stop, target (above only), equal.
    {"ShortFuturesTargetBeforeStopEqual",
     ticket(Short, Futures, [](Ticket& t) { t.stop = "100", t.target = "101"; }),
     {info(kShortTarget)}},
    {"ShortFuturesTargetAtEntryPassesToStopEqual",
     ticket(Short, Futures, [](Ticket& t) { t.stop = "100", t.target = "100"; }),
     {info(kStopEqual)}},
    {"ShortFuturesStopBelow",
     ticket(Short, Futures, [](Ticket& t) { t.stop = "90"; }),
     {info(kShortStop)}},
    // Short Forex: stop, target (at or above), equal.
    {"ShortForexTargetAtEntryBeforeStopEqual",
     ticket(Short, Forex, [](Ticket& t) { t.stop = "100", t.target = "100"; }),
     {info(kShortTarget)}},
    {"ShortForexStopEqual",
     ticket(Short, Forex, [](Ticket& t) { t.stop = "100"; }),
     {info(kStopEqual)}},
    // V5 of the stocks.
    {"CapitalBelowEntryPrice",
     ticket(Short, Stocks, [](Ticket& t) { t.capital = "99,99"; }),
     {info(kStocksLimit)}},
};

// Gtest prints a parameter through PrintTo, so failure messages show the case name rather than the
// bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidationChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ValidationChain, StopsAtTheFirstFailingCheckAndWritesNothing) {
    const ChainCase& c = GetParam();
    CalcHarness h;
    h.enter(c.ticket);
    // Results are marked before the press, so a refused press that wrote any field would show up
    // in the loop below.
    h.markResults();

    h.press();

    // The whole list is compared, so a silent refusal must produce an empty list and any other
    // refusal exactly one box.
    EXPECT_EQ(h.dialogs.boxes, c.boxes);
    for (const auto& [name, text] : h.results())
        EXPECT_EQ(text, "прежнее") << name;
    EXPECT_EQ(h.form.Label43.text(), "");
    EXPECT_EQ(h.form.Label11.text(), "ГО:");
}

// Case names become test names, so each must be unique and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(AllBranches, ValidationChain, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(Dispatch, AnUnknownSideOrTabOnlyClearsTheQuotation) {
    // These side texts differ from "Лонг" only in case, emptiness or a trailing space. With a
    // capital of 0, any branch that ran would show the capital box, so an empty box list proves
    // that no branch was entered.
    for (const std::string side : {"лонг", "", "Лонг "}) {
        CalcHarness h;
        h.enter(ticket(Long, Stocks, [&](Ticket& t) { t.side = side, t.capital = "0"; }));
        h.markResults();
        h.press();
        EXPECT_TRUE(h.dialogs.boxes.empty()) << side;
        EXPECT_EQ(h.results().at("Edit7"), "прежнее") << side;
        EXPECT_EQ(h.form.Label43.text(), "") << side;
    }
    CalcHarness h;
    h.enter(ticket(Long, Stocks, [](Ticket& t) { t.capital = "0"; }));
    // Tab index -1 selects no tab; the same zero capital shows that no market's checks ran.
    h.form.TabControl1.setTabIndex(-1);
    h.markResults();
    h.press();
    EXPECT_TRUE(h.dialogs.boxes.empty());
    EXPECT_EQ(h.form.Label43.text(), "");
}

TEST(Dispatch, ARefusedTicketLeavesTheEarlierResultsOnScreen) {
    CalcHarness h;
    h.enter(ticket(Long, Stocks));
    h.press();
    const auto before = h.results();
    // A stop 5 below an entry of 100 gives a market risk of 5, which confirms the first press
    // wrote its results.
    ASSERT_EQ(before.at("Edit7"), "5");

    // Setting Edit4 to 101 places the long stop above the entry, as the expected kLongStop box
    // shows.
    h.form.Edit4.setText("101");
    h.press();

    EXPECT_EQ(h.dialogs.boxes, Boxes{info(kLongStop)});
    // The refusal must leave every field exactly as the earlier successful press wrote it.
    EXPECT_EQ(h.results(), before);
}

} // namespace
} // namespace pelorix::testing
