#include "base/user_actions.h"
#include "journal/journal_test_entries.h"
#include "support/program_fixture.h"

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
    EXPECT_EQ(p.journal.entries().front().brokenLimits,
              "Риск открытых сделок 3,50 % капитала — больше лимита 3 %");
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
    EXPECT_EQ(dialogs.boxes.back(), question);
    EXPECT_EQ(p.journal.entries().size(), 1u); // nothing saved
    EXPECT_EQ(p.Form1.statusLine.text(), "");

    dialogs.answers = {true};
    UserActions(p).click(p.Form1, p.Form1.journalSaveMenu);
    ASSERT_EQ(p.journal.entries().size(), 2u);
    EXPECT_EQ(p.journal.entries().front().brokenLimits,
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

} // namespace
} // namespace pelorix::testing
