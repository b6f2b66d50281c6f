#include "base/user_actions.h"
#include "journal/plan_recorder.h"
#include "support/program_fixture.h"
#include "ui/ticket_entry.h"

namespace pelorix::testing {
namespace {

TicketInputs sberLong(const char* stop) {
    TicketInputs t;
    t.capital = "100000";
    t.riskPercent = "2";
    t.ticker = "SBER";
    t.entry = "305";
    t.stop = stop;
    t.target = "320";
    return t;
}

TicketInputs eurUsd() {
    TicketInputs t;
    t.market = MarketTab::Forex;
    t.capital = "10000";
    t.riskPercent = "2";
    t.entry = "1,3";
    t.stop = "1,295";
    t.target = "1,31";
    t.pair = "EUR/USD";
    t.lot = "10000";
    return t;
}

// A day of tickets on different markets, typed as a trader types them: each plan the analysis
// shows, and the journal saves, has the targets, tags and size typed for it and no other.
class PlanPerTicket : public ProgramTest {
protected:
    void calculate(const TicketInputs& ticket) {
        UserActions user(*program);
        enterTicket(user, program->Form1, ticket);
        user.click(program->Form1, program->Form1.Button1);
        ASSERT_NE(program->plan.current(), nullptr) << ::testing::PrintToString(dialogs.boxes);
    }
    void typeOver(Edit& field, const std::string& text) {
        UserActions user(*program);
        user.selectText(analysis(), field, 0, std::string::npos);
        user.type(analysis(), field, text.empty() ? std::string(1, char(kBackspace)) : text);
    }
    void typeTargets() {
        TradeAnalysisWindow& a = analysis();
        typeOver(a.targetPrice1, "309");
        typeOver(a.targetShare1, "60");
        typeOver(a.targetPrice2, "316");
        typeOver(a.targetShare2, "40");
        typeOver(a.planTagsEdit, "пробой");
    }
    // Ctrl+S in the analysis; the entry it saved.
    JournalEntry save() {
        UserActions(*program).key(analysis(), analysis().takenSizeEdit, Key::CtrlS);
        EXPECT_EQ(analysis().statusLine.text(), kPlanSaved);
        return program->journal.entries().front();
    }
    TradeAnalysisWindow& analysis() { return program->TradeAnalysis; }
};

TEST_F(PlanPerTicket, ANewTicketOnAnotherMarketStartsTheAnalysisAfresh) {
    start();
    UserActions(*program).click(program->Form1, program->Form1.analysisMenu);
    calculate(sberLong("302"));
    typeTargets();
    ASSERT_EQ(program->plan.current()->targets.size(), 2u);
    const JournalEntry sber = save();
    ASSERT_EQ(sber.targets.size(), 2u);
    EXPECT_EQ(double(sber.targets[0].price), 309);
    EXPECT_EQ(sber.tags, "пробой");

    // EUR/USD: nothing of SBER's plan is left, neither on screen nor in what is saved.
    calculate(eurUsd());
    TradeAnalysisWindow& a = analysis();
    EXPECT_EQ(a.statusLine.text(), "");
    EXPECT_EQ(a.targetPrice1.text(), "");
    EXPECT_EQ(a.targetPrice2.text(), "");
    EXPECT_EQ(a.planTagsEdit.text(), "");
    EXPECT_EQ(a.targetShare1.text(), "60"); // the trader's usual split stays, pricing nothing
    EXPECT_EQ(a.takenSizeEdit.text(),
              formatNumber(program->plan.current()->sized.defaultTakenSize(), ','));
    const JournalEntry forex = save();
    EXPECT_EQ(forex.instrument, "EUR/USD");
    EXPECT_TRUE(forex.targets.empty());
    EXPECT_EQ(forex.tags, "");
    EXPECT_EQ(program->journal.entries().size(), 2u);
}

TEST_F(PlanPerTicket, TargetsAreKeptForTheSameInstrumentAndSideAndSaidSo) {
    start();
    calculate(sberLong("302"));
    typeTargets();
    typeOver(analysis().takenSizeEdit, "300");
    const std::string kept =
        "Оставлены цели и теги прошлого расчёта: тот же инструмент SBER, лонг.";

    // The stop moved: the same trade refined keeps what was typed for it, the size proposed anew.
    calculate(sberLong("301"));
    TradeAnalysisWindow& a = analysis();
    EXPECT_EQ(a.targetsNote.text(), kept + " Доходность смешана по 2 целям.");
    EXPECT_EQ(a.planTagsEdit.text(), "пробой");
    const TradePlan& plan = *program->plan.current();
    ASSERT_EQ(plan.targets.size(), 2u);
    EXPECT_EQ(double(plan.targets[1].price), 316);
    EXPECT_EQ(plan.tags, "пробой");
    EXPECT_EQ(plan.takenSize, plan.sized.defaultTakenSize());
    EXPECT_EQ(a.takenSizeEdit.text(), formatNumber(plan.takenSize, ','));
    EXPECT_EQ(save().targets.size(), 2u);

    // A short of the same shares is another trade: 309 and 316 are no targets of it.
    TicketInputs shortSber = sberLong("310");
    shortSber.side = PositionSide::Short;
    shortSber.target = "290";
    calculate(shortSber);
    EXPECT_EQ(a.targetPrice1.text(), "");
    EXPECT_EQ(a.planTagsEdit.text(), "");
    EXPECT_TRUE(program->plan.current()->targets.empty());
    EXPECT_EQ(a.targetsNote.text().find("Оставлены"), std::string::npos);

    // A ticket without an instrument named can be no proof of the same trade: afresh.
    TicketInputs unnamed = sberLong("302");
    unnamed.ticker = "";
    calculate(unnamed);
    typeOver(a.targetPrice1, "309");
    typeOver(a.targetPrice2, "316");
    calculate(unnamed);
    EXPECT_EQ(a.targetPrice1.text(), "");
    EXPECT_TRUE(program->plan.current()->targets.empty());
}

// Targets typed before the first calculation are typed for it.
TEST_F(PlanPerTicket, TargetsTypedBeforeTheFirstCalculationAreItsOwn) {
    start();
    typeTargets();
    calculate(sberLong("302"));
    EXPECT_EQ(program->plan.current()->targets.size(), 2u);
    EXPECT_EQ(program->plan.current()->tags, "пробой");
    EXPECT_EQ(analysis().targetsNote.text(), "Доходность смешана по 2 целям.");
}

} // namespace
} // namespace pelorix::testing
