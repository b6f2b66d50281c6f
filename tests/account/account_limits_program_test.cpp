#include "base/user_actions.h"
#include "calc/limit_breach.h"
#include "journal/journal_test_entries.h"
#include "support/program_fixture.h"
#include "ui/ticket_entry.h"

#include <filesystem>

namespace pelorix::testing {
namespace {

// The account's limits within the program: the ticket sized against them in the main window's
// one line, the loss stop asking before a plan is saved, and the plan keeping what it broke.
class AccountLimits : public ProgramTest {
protected:
    Program& startAt(const std::string& time) {
        clock.set(time);
        program = std::make_unique<Program>(clocked);
        program->create();
        return *program;
    }
    void calculate(Program& p, const char* entry, const char* stop) {
        UserActions user(p);
        user.chooseTab(p.Form1.TabControl1, 0); // stocks: ten per cent of the capital at 2 %
        user.paste(p.Form1.Edit3, entry);
        user.paste(p.Form1.Edit4, stop);
        user.paste(p.Form1.Edit5, "115");
        user.click(p.Form1, p.Form1.Button1);
    }
    void setLimits(Program& p, const char* totalRisk, const char* dayLoss) {
        UserActions user(p);
        AccountRiskWindow& w = p.AccountRiskView;
        user.click(p.Form1, p.Form1.accountRiskMenu);
        user.paste(w.totalRiskEdit, totalRisk);
        user.paste(w.dayLossEdit, dayLoss);
        user.click(w, w.saveLimitsButton);
        ASSERT_EQ(w.statusLine.text(), "Лимиты счёта сохранены.");
    }

    FixedClock clock{"2026-03-05 10:00:00"};
    Environment clocked{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
};

TEST_F(AccountLimits, ATicketOverALimitIsToldBesideItsResultAndKeptWithThePlan) {
    Program& p = startAt("2026-03-05 10:00:00");
    setLimits(p, "3", "");
    JournalEntry open = plannedTrade("2026-03-04 10:00:00");
    open.riskMoney = 1500; // 1,5 % of the capital of 100 000
    open.state = EntryState::Open;
    p.journal.add(open);

    calculate(p, "100", "95"); // the 400 shares taken risk 2 % more
    EXPECT_EQ(p.Form1.limitLine.text(),
              "Лимит счёта: Риск открытых сделок 3,50 % капитала — больше лимита 3 %");
    const std::size_t boxes = dialogs.boxes.size();
    UserActions(p).click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.boxes.size(), boxes); // a risk limit asks nothing
    // The journal keeps the breach as its code with its figures.
    EXPECT_EQ(p.journal.entries().front().brokenLimits, "total_risk:3.5:3");
    EXPECT_EQ(p.journal.entries().front().state, EntryState::Plan);

    // The open trade given up: the same ticket breaks nothing, and the line is empty.
    JournalEntry stored = p.journal.entries().back();
    p.journal.setState(stored, EntryState::Cancelled);
    calculate(p, "100", "95");
    EXPECT_EQ(p.Form1.limitLine.text(), "");
}

TEST_F(AccountLimits, TheDaysLossStopAsksBeforeAPlanIsSavedUntilMidnight) {
    Program& p = startAt("2026-03-05 23:59:00");
    setLimits(p, "", "0,5");
    // A loss of 600 (0,6 % of the capital) closed today.
    JournalEntry lost = closedAt("2026-03-05 09:00:00", 40, "2026-03-05");
    lost.state = EntryState::Closed;
    p.journal.add(lost);

    calculate(p, "100", "95");
    EXPECT_EQ(p.Form1.limitLine.text(),
              "Лимит счёта: Убыток дня 0,60 % капитала — лимит 0,5 % достигнут");
    const std::string question =
        "confirm: Убыток дня 0,60 % капитала — лимит 0,5 % достигнут. Всё равно записать план в "
        "журнал?";
    dialogs.answers = {false};
    UserActions(p).click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.lastBox(), question);
    EXPECT_EQ(p.journal.entries().size(), 1u); // nothing saved
    EXPECT_EQ(p.Form1.statusLine.text(), "");

    dialogs.answers = {true};
    UserActions(p).click(p.Form1, p.Form1.journalSaveMenu);
    ASSERT_EQ(p.journal.entries().size(), 2u);
    EXPECT_EQ(p.journal.entries().front().brokenLimits, "day_loss:0.6:0.5");
    EXPECT_EQ(shownBreaches(p.journal.entries().front().brokenLimits, ','),
              "Убыток дня 0,60 % капитала — лимит 0,5 % достигнут");

    // Past midnight the day starts afresh: nothing asked, nothing noted.
    clock.set("2026-03-06 00:00:01");
    calculate(p, "100", "95");
    EXPECT_EQ(p.Form1.limitLine.text(), "");
    const std::size_t boxes = dialogs.boxes.size();
    UserActions(p).click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(p.journal.entries().front().brokenLimits, "");
}

// One plan every window sees: contracts typed in the analysis beyond the account's limit show in
// the main window's line and the account's window at once, and the saved plan keeps the breach;
// new limits and a journal that cannot be read are said there too.
TEST_F(AccountLimits, TheLimitLineFollowsTheSizeTypedInTheAnalysis) {
    Program& p = startAt("2026-03-05 10:00:00");
    setLimits(p, "1", "");
    UserActions user(p);
    // Futures: a contract loses 100 at the stop, half a per cent of 100 000 takes 5 of them.
    TicketInputs si;
    si.market = MarketTab::Futures;
    si.capital = "100000";
    si.riskPercent = "0,5";
    si.ticker = "SiH7";
    si.entry = "100";
    si.stop = "90";
    si.target = "130";
    si.margin = "3000";
    si.contracts = "1";
    si.pointValue = "10";
    enterTicket(user, p.Form1, si);
    user.click(p.Form1, p.Form1.Button1);
    TradeAnalysisWindow& analysis = p.TradeAnalysis;
    ASSERT_EQ(analysis.takenSizeEdit.text(), "5");
    EXPECT_EQ(p.Form1.limitLine.text(), "");

    const std::string breach = "Риск открытых сделок 2,00 % капитала — больше лимита 1 %";
    user.selectText(analysis, analysis.takenSizeEdit, 0, std::string::npos);
    user.type(analysis, analysis.takenSizeEdit, "20");
    EXPECT_EQ(p.Form1.limitLine.text(), "Лимит счёта: " + breach);
    EXPECT_EQ(p.AccountRiskView.breachesLabel.text(), "Нарушены лимиты: " + breach);
    user.key(analysis, analysis.takenSizeEdit, Key::CtrlS);
    EXPECT_EQ(shownBreaches(p.journal.entries().front().brokenLimits, ','), breach);
    EXPECT_EQ(p.journal.entries().front().takenSize, 20);

    // The limit raised in the account's window: the main window's line follows.
    setLimits(p, "3", "");
    EXPECT_EQ(p.Form1.limitLine.text(), "");
    user.selectText(analysis, analysis.takenSizeEdit, 0, std::string::npos);
    user.type(analysis, analysis.takenSizeEdit, "40");
    EXPECT_EQ(p.Form1.limitLine.text(),
              "Лимит счёта: Риск открытых сделок 4,00 % капитала — больше лимита 3 %");
}

TEST_F(AccountLimits, AJournalThatCannotBeReadIsSaidInTheLimitLine) {
    // A folder where the journal should be, which the trader declines to set aside.
    std::filesystem::create_directory(folder.path() / "journal.db");
    dialogs.answers = {false};
    Program& p = startAt("2026-03-05 10:00:00");
    setLimits(p, "1", "");
    calculate(p, "100", "95");
    EXPECT_EQ(p.Form1.limitLine.text(), "Журнал не прочитан — лимиты не проверены");
    EXPECT_EQ(p.AccountRiskView.breachesLabel.text(), "Журнал не прочитан — лимиты не проверены.");
}

// A Forex plan in a ruble account: its loss at the stop in dollars counts in «Риск счёта» at the
// trader's rate of the dollar; before he gives one it is named apart, with its risk in dollars.
TEST_F(AccountLimits, AForexPlanInARubleAccountCountsThroughTheDollarsRate) {
    Program& p = startAt("2026-03-05 10:00:00");
    UserActions user(p);
    TicketInputs eurusd;
    eurusd.market = MarketTab::Forex;
    eurusd.capital = "925000";
    eurusd.riskPercent = "1";
    eurusd.entry = "1,3";
    eurusd.stop = "1,295";
    eurusd.target = "1,31";
    eurusd.pair = "EUR/USD";
    eurusd.lot = "10000";
    enterTicket(user, p.Form1, eurusd);
    user.click(p.Form1, p.Form1.accountRiskMenu);
    user.click(p.Form1, p.Form1.Button1);
    ASSERT_NE(p.plan.current(), nullptr) << ::testing::PrintToString(dialogs.boxes);
    const AccountRiskWindow& w = p.AccountRiskView;
    const std::string usd = twoDecimals(p.plan.current()->taken().riskMoney, ',');
    EXPECT_NE(w.riskWithTicketFigures.text().find(
                  "Риск до стопов: 0,00 руб. — 0,00 %\nГО: 0,00 руб. — 0,00 %\nВ usd без курса, не "
                  "сложены (курс usd — на вкладке Forex):\n   EUR/USD: " +
                  usd + " usd (1)"),
              std::string::npos)
        << w.riskWithTicketFigures.text();

    user.selectText(p.Form1, p.Form1.accountRateEdit, 0, std::string::npos);
    user.type(p.Form1, p.Form1.accountRateEdit, "92,5");
    user.click(p.Form1, p.Form1.Button1);
    ASSERT_NE(p.plan.current(), nullptr) << ::testing::PrintToString(dialogs.boxes);
    const Real rubles = roundDecimalTo2(p.plan.current()->taken().riskMoney * 92.5L);
    EXPECT_NE(w.riskWithTicketFigures.text().find("Риск до стопов: " + twoDecimals(rubles, ',') +
                                                  " руб. — " +
                                                  twoDecimals(rubles / 925000 * 100, ',') + " %"),
              std::string::npos)
        << w.riskWithTicketFigures.text();
    EXPECT_EQ(w.riskWithTicketFigures.text().find("без курса"), std::string::npos);
}

} // namespace
} // namespace pelorix::testing
