#include "calc/calculate.h"
#include "calc/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pelorix {
namespace {

using Kind = ResultStep::Kind;
using Steps = std::vector<ResultStep>;

// A ticket as typed in a comma locale, long stocks unless a case says otherwise.
TradeTicket typed(MarketTab market, PositionSide side, const char* capital, const char* entry,
                  const char* stop, const char* target) {
    TradeTicket t{.side = side,
                  .market = market,
                  .capital = capital,
                  .riskPercent = "2",
                  .entryPrice = entry,
                  .stopLoss = stop,
                  .targetPrice = target,
                  .currency = "руб.",
                  .decimalSeparator = ','};
    t.futures = {.marginPerContract = "5000", .contracts = "3", .pointValue = "10"};
    t.forex = {.instrument = "EUR/USD", .lot = "10000", .pipValueUsd = "1"};
    t.forex.terms = ForexTerms{{"2"}, {"0,0001"}, {"прямая"}};
    return t;
}

TradeTicket futures(const char* capital, const char* contracts, const char* margin) {
    TradeTicket t = typed(MarketTab::Futures, PositionSide::Long, capital, "1500", "1490", "1530");
    t.futures.contracts = contracts;
    t.futures.marginPerContract = margin;
    return t;
}

TradeTicket forex(const char* capital, const char* lot) {
    TradeTicket t =
        typed(MarketTab::Forex, PositionSide::Long, capital, "1,1000", "1,0950", "1,1200");
    t.forex.lot = lot;
    return t;
}

const std::string* lastWritten(const Calculation& c, ResultField field) {
    const std::string* text = nullptr;
    for (const ResultStep& step : c.steps)
        if (step.kind == Kind::Write && step.field == field) text = &step.text;
    return text;
}

// Each later figure is worked out from the one the window shows, rounded as shown, never from the
// exact one: what the trader reads above is what the line below was computed on.
struct ReadBackCase {
    const char* name;
    TradeTicket ticket;
    CommissionRates rates;
    ResultField field;
    std::string expected;
};

void PrintTo(const ReadBackCase& c, std::ostream* os) {
    *os << c.name;
}

// Futures: 300 of 123 457 is 0,243 %, shown 0,24; its money is that of 0,24 %, not 300.
// Stocks: a commission of 0,2 % makes the market risk 5,39001 %, shown 5,39; the long side shows
// the money of 5,39 % unrounded, and the part of the capital is 2 ÷ 5,39 of it.
const ReadBackCase kReadBacks[] = {
    {"FuturesRiskMoney",
     futures("123457", "3", "5000"),
     {},
     ResultField::MarketRiskMoney,
     "296,3 руб."},
    {"FuturesYieldMoney",
     futures("123457", "3", "5000"),
     {},
     ResultField::YieldMoney,
     "901,24 руб."},
    {"StocksLongRiskMoney",
     typed(MarketTab::Stocks, PositionSide::Long, "33333", "100", "95", "115"),
     {.stockCommission = 0.2},
     ResultField::MarketRiskMoney,
     "1796,6487 руб."},
    {"StocksLongPartOfCapital",
     typed(MarketTab::Stocks, PositionSide::Long, "33333", "100", "95", "115"),
     {.stockCommission = 0.2},
     ResultField::PositionLine,
     "12368,46 руб. или 37,11 % от капитала."},
};

class ReadBack : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBack, LaterFiguresUseTheFigureAsShown) {
    const ReadBackCase& c = GetParam();
    const Calculation found = calculate(c.ticket, c.rates);
    ASSERT_FALSE(found.fault);
    const std::string* text = lastWritten(found, c.field);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBack, ::testing::ValuesIn(kReadBacks),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Over the limit the user is told, the ticket's own field is rewritten and nothing is sized; at
// the limit itself the ticket goes through.
struct LimitCase {
    const char* name;
    TradeTicket ticket;
    Steps expected; // after the quotation line is cleared; none: the ticket is sized
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

ResultStep inform(const std::string& message) {
    return {Kind::Inform, ResultField::Comment, message};
}
ResultStep contractsBecome(const char* text) {
    return {Kind::Write, ResultField::TicketContracts, text};
}
const ResultStep kLotEmptied{Kind::Write, ResultField::TicketLot, ""};

const LimitCase kLimits[] = {
    {"MarginOverCutToWholeContracts",
     futures("100000", "30", "5000"),
     {inform(messages::kMarginLimit), contractsBecome("20")}},
    {"FractionalContractsOverCutDown",
     futures("100000", "3,34", "30000"),
     {inform(messages::kMarginLimit), contractsBecome("3")}},
    {"NotOneContractFits",
     futures("10000", "1", "30000"),
     {inform(messages::kMarginLimit), contractsBecome("0")}},
    {"MarginExactlyTheCapitalFits", futures("90000", "3", "30000"), {}},
    {"LotOverAHundredTimesTheCapital",
     forex("1000", "100001"),
     {inform(messages::kLotLimit), kLotEmptied}},
    {"LotOfExactlyAHundredTimesFits", forex("1000", "100000"), {}},
};

class Limit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limit, RewritesTheTicketFieldOrSizes) {
    const LimitCase& c = GetParam();
    const Calculation found = calculate(c.ticket, {});
    ASSERT_FALSE(found.fault);
    ASSERT_FALSE(found.steps.empty());
    EXPECT_EQ(found.steps.front(), (ResultStep{Kind::Write, ResultField::QuotationLine, ""}));
    if (c.expected.empty()) {
        EXPECT_TRUE(found.sized);
        EXPECT_EQ(lastWritten(found, ResultField::TicketContracts), nullptr);
        EXPECT_EQ(lastWritten(found, ResultField::TicketLot), nullptr);
        return;
    }
    EXPECT_EQ(Steps(found.steps.begin() + 1, found.steps.end()), c.expected);
    EXPECT_FALSE(found.sized);
    EXPECT_EQ(found.verdict, Verdict{});
}

INSTANTIATE_TEST_SUITE_P(Cases, Limit, ::testing::ValuesIn(kLimits),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The lot limit counts the capital in dollars: 1 000 000 roubles at 100 are 10 000 dollars.
TEST(Limit, TheLotLimitCountsTheAccountCapitalInDollars) {
    TradeTicket t = forex("1000000", "1000001");
    t.forex.accountPerUsd = 100;
    EXPECT_EQ(calculate(t, {}).steps.back(), kLotEmptied);
    t.forex.lot = "1000000";
    EXPECT_TRUE(calculate(t, {}).sized);
}

// A text that is no number ends the calculation where it is read: what was found before it
// stays for the window to show, nothing is sized.
TEST(Fault, KeepsWhatWasFoundBeforeTheFigureThatIsNoNumber) {
    TradeTicket t = typed(MarketTab::Stocks, PositionSide::Long, "100000", "100", "95", "115");
    t.riskPercent = "2о";
    const Calculation found = calculate(t, {});
    ASSERT_TRUE(found.fault);
    EXPECT_FALSE(found.sized);
    EXPECT_EQ(*lastWritten(found, ResultField::MarketRiskPercent), "5");
    EXPECT_EQ(*lastWritten(found, ResultField::YieldMoney), "15000 руб.");
    EXPECT_EQ(lastWritten(found, ResultField::Comment), nullptr);
}

// An instrument the reference does not hold is told only for a ticket that passed its checks,
// and before its lot is weighed: its terms would be another instrument's.
TEST(ForexInstrument, AnUnknownNameStopsAPassedTicketBeforeAnythingIsSized) {
    TradeTicket t = forex("1000", "100001");
    t.forex.terms.reset();
    const Calculation unknown = calculate(t, {});
    EXPECT_EQ(unknown.forexStop, ForexStop::InstrumentNotFound);
    EXPECT_EQ(unknown.steps.size(), 1u);

    t.stopLoss = "1,2000"; // a long stop above the entry is refused first
    const Calculation refused = calculate(t, {});
    EXPECT_EQ(refused.forexStop, ForexStop::None);
    EXPECT_EQ(refused.steps.back(), inform(messages::kLongStop));
}

// The terms are read where the sizing needs them: an unreadable spread is the data layer's error
// only once the lot is within its limit, and a missing kind is told as such.
TEST(ForexInstrument, TheTermsAreReadWhereTheSizingNeedsThem) {
    TradeTicket t = forex("1000", "100001");
    t.forex.terms->spread.textFault = std::make_exception_ptr(std::runtime_error("null"));
    EXPECT_FALSE(calculate(t, {}).fault);
    t.forex.lot = "10000";
    EXPECT_TRUE(calculate(t, {}).fault);

    t = forex("1000", "10000");
    t.forex.terms->pairKind.null = true;
    EXPECT_EQ(calculate(t, {}).forexStop, ForexStop::MissingTerms);
}

} // namespace
} // namespace pelorix
