#include "base/user_actions.h"
#include "support/program_fixture.h"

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
    // window; the analysis window's line stays until the next action there.
    p.Form1.Edit5.setText("120");
    user.click(p.Form1, p.Form1.Button1);
    user.click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(p.Form1.statusLine.text(), kPlanSaved);
    EXPECT_EQ(analysis.statusLine.text(), kPlanSaved);
    ASSERT_EQ(p.Journal.entriesGrid.rowCount(), 2);
    EXPECT_EQ(p.Journal.entriesGrid.cellText(0, 6), "120");

    // A refused calculation leaves nothing to save: the button says so by being off, the menu
    // by its box, and the main window no longer tells of the save before.
    p.Form1.Edit4.setText("105");
    user.click(p.Form1, p.Form1.Button1);
    EXPECT_FALSE(analysis.journalSaveButton.enabled());
    user.click(p.Form1, p.Form1.journalSaveMenu);
    EXPECT_EQ(dialogs.boxes.back(), std::string("info: ") + kNothingToSave);
    EXPECT_EQ(p.Form1.statusLine.text(), "");
    EXPECT_EQ(p.Journal.entriesGrid.rowCount(), 2);
}

} // namespace
} // namespace pelorix::testing
