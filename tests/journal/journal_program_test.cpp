#include "base/user_actions.h"
#include "support/program_fixture.h"
#include "ui/ticket_entry.h"

namespace pelorix::testing {
namespace {

// The journal window within the program: the one save action of the trade analysis window and
// the main menu, and the window refreshed by it while open.
class JournalInProgram : public ProgramTest {};

TEST_F(JournalInProgram, APlanSavedFromTheAnalysisWindowShowsInTheOpenJournal) {
    Program& p = start();
    UserActions user(p);
    TradeAnalysisWindow& analysis = p.TradeAnalysis;
    EXPECT_FALSE(analysis.journalSaveButton.enabled()); // nothing calculated yet
    user.click(p.Form1, p.Form1.journalWindowMenu);
    ASSERT_TRUE(p.Journal.visible());
    EXPECT_EQ(p.Journal.entriesGrid.rowCount(), 0);

    user.paste(p.Form1.Edit3, "100");
    user.paste(p.Form1.Edit4, "95");
    user.paste(p.Form1.Edit5, "115");
    user.click(p.Form1, p.Form1.Button1);
    ASSERT_TRUE(analysis.journalSaveButton.enabled());
    const std::size_t boxes = dialogs.boxes.size();
    user.click(analysis, analysis.journalSaveButton);
    // The success is told in the window the user saved from, not in a box.
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(analysis.statusLine.text(), kPlanSaved);
    EXPECT_EQ(p.Form1.statusLine.text(), "");
    ASSERT_EQ(p.Journal.entriesGrid.rowCount(), 1);
    EXPECT_EQ(p.Journal.entriesGrid.cellText(0, 6), "115"); // the target
    // The menu's save is the same action: a second plan, the newest first, told in the main
    // window; the analysis window's line went with the plan it told of, at the new calculation.
    p.Form1.Edit5.setText("120");
    user.click(p.Form1, p.Form1.Button1);
    user.click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(p.Form1.statusLine.text(), kPlanSaved);
    EXPECT_EQ(analysis.statusLine.text(), "");
    ASSERT_EQ(p.Journal.entriesGrid.rowCount(), 2);
    EXPECT_EQ(p.Journal.entriesGrid.cellText(0, 6), "120");

    // A refused calculation leaves nothing to save: the button says so by being off, the menu
    // by its box, and the main window no longer tells of the save before.
    p.Form1.Edit4.setText("105");
    user.click(p.Form1, p.Form1.Button1);
    EXPECT_FALSE(analysis.journalSaveButton.enabled());
    user.click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.lastBox(), std::string("info: ") + kNothingToSave);
    EXPECT_EQ(p.Form1.statusLine.text(), "");
    EXPECT_EQ(p.Journal.entriesGrid.rowCount(), 2);
}

// Plan 250/240/280 on a capital of 100 000 risking 2 %: the whole capital is 400 shares, the
// advice 200. The journal prices the trade on the size taken, proposed or typed, and its stop is
// −1R whatever the size.
TEST_F(JournalInProgram, TheJournalPricesThePositionTaken) {
    Program& p = start();
    UserActions user(p);
    TradeAnalysisWindow& analysis = p.TradeAnalysis;
    user.click(p.Form1, p.Form1.analysisMenu);
    TicketInputs ticket = p.Form1.inputs();
    ticket.market = MarketTab::Stocks;
    ticket.capital = "100000";
    ticket.riskPercent = "2";
    ticket.entry = "250";
    ticket.stop = "240";
    ticket.target = "280";
    enterTicket(user, p.Form1, ticket);
    user.click(p.Form1, p.Form1.Button1);
    EXPECT_EQ(analysis.takenSizeEdit.text(), "200");
    user.click(analysis, analysis.journalSaveButton);

    user.selectText(analysis, analysis.takenSizeEdit, 0, std::string::npos);
    user.type(analysis, analysis.takenSizeEdit, "150");
    EXPECT_EQ(analysis.takenSizeEdit.text(), "150");
    user.click(analysis, analysis.journalSaveButton);

    struct Taken {
        double size, risk;
    };
    const Taken expected[] = {{150, 1500}, {200, 2000}}; // newest first
    std::vector<JournalEntry> entries = p.journal.entries();
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        JournalEntry& e = entries[i];
        EXPECT_EQ(e.takenSize, expected[i].size);
        EXPECT_EQ(e.riskMoney, expected[i].risk);
        p.journal.recordOutcome(e, 240, "2026-03-03", "стоп");
        EXPECT_EQ(*e.resultMoney, -expected[i].risk); // not −4000, the whole capital's loss
        EXPECT_EQ(*e.resultR, -1);
    }
    // A new calculation proposes its own size again.
    ticket.stop = "245";
    enterTicket(user, p.Form1, ticket);
    user.click(p.Form1, p.Form1.Button1);
    EXPECT_EQ(analysis.takenSizeEdit.text(), "400");
}

} // namespace
} // namespace pelorix::testing
