#include "ui/main_window_fixture.h"

#include <filesystem>
#include <vector>

namespace pelorix::testing {
namespace {

using Session = MainWindowFixture;

TEST_F(Session, TheLoadedSettingsRunTheFieldsChangeHandling) {
    auto& f = start();
    EXPECT_EQ(f.Edit6.text(), "2000");
    EXPECT_EQ(f.Edit1.color(), Color::white());
    EXPECT_EQ(f.Edit3.color(), Color::menuHighlight()) << "marked by the capital's change";
    EXPECT_EQ(f.Edit10.text(), "10");
    EXPECT_EQ(f.Memo4.text(), "10");
    EXPECT_EQ(f.TabControl1.tabIndex(), 0);
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
}

TEST_F(Session, AStartOnForexLooksUpTheShownInstrumentOnTheFirstActivation) {
    folder.writeBytes("type.txt", "3");
    auto& f = start();
    EXPECT_EQ(f.TabControl1.tabIndex(), 2);
    EXPECT_EQ(f.Edit14.text(), "1") << "EUR/USD, a direct pair: step 0,0001 × lot 10000";
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
}

TEST_F(Session, ASecondCloseAfterAFailedSaveWritesAllFiveFilesAgain) {
    auto& f = start();
    paste(f.Edit1, "250000");
    paste(f.Edit9, "4000");
    std::filesystem::remove(folder.file("go.txt"));
    std::filesystem::create_directory(folder.file("Go.txt"));
    dialogs.boxes.clear();
    EXPECT_FALSE(program->close(f));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(folder.readBytes("capital.txt"), "250000") << "written before the failing file";

    std::filesystem::remove(folder.file("Go.txt"));
    paste(f.Edit1, "260000");
    EXPECT_TRUE(program->close(f));
    EXPECT_EQ(folder.readBytes("capital.txt"), "260000");
    EXPECT_EQ(folder.readBytes("Go.txt"), "4000");
    EXPECT_EQ(folder.readBytes("coefficient.txt"), "10");
    EXPECT_EQ(folder.readBytes("kolvo.txt"), "3");
    EXPECT_EQ(folder.readBytes("risk.txt"), "2");
}

// A full disk or a settings file that is no file must not trap the user: the first close keeps
// the window with the box; every later one that fails again asks whether to leave unsaved.
TEST_F(Session, AfterAFailedSaveTheNextFailingCloseAsksWhetherToLeaveWithoutSaving) {
    auto& f = start();
    paste(f.Edit1, "250000");
    std::filesystem::remove(folder.file("go.txt"));
    std::filesystem::create_directory(folder.file("Go.txt"));
    const std::string cannotCreate =
        "error: Cannot create file \"" + folder.file("Go.txt").string();
    const auto boxKinds = [&] {
        std::vector<std::string> kinds;
        for (const std::string& box : dialogs.boxes)
            kinds.push_back(box.starts_with(cannotCreate) ? "cannot create" : box);
        dialogs.boxes.clear();
        return kinds;
    };
    dialogs.boxes.clear();
    EXPECT_FALSE(program->close(f));
    EXPECT_EQ(boxKinds(), std::vector<std::string>{"cannot create"});

    dialogs.answers = {false};
    EXPECT_FALSE(program->close(f));
    EXPECT_EQ(boxKinds(),
              (std::vector<std::string>{"cannot create",
                                        std::string("confirm: ") + TForm1::kCloseWithoutSaving}));
    EXPECT_TRUE(f.visible());

    dialogs.answers = {true};
    EXPECT_TRUE(program->close(f));
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(folder.readBytes("capital.txt"), "250000") << "each try writes what it can";
}

TEST_F(Session, ASaveThatWorksAgainClosesWithoutAQuestion) {
    auto& f = start();
    std::filesystem::remove(folder.file("go.txt"));
    std::filesystem::create_directory(folder.file("Go.txt"));
    EXPECT_FALSE(program->close(f));
    std::filesystem::remove(folder.file("Go.txt"));
    dialogs.boxes.clear();
    EXPECT_TRUE(program->close(f));
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
}

TEST_F(Session, ClosingTheMainWindowLeavesTheOtherWindowsCloseHandlingAlone) {
    auto& f = start();
    program->Form3.show();
    EXPECT_TRUE(program->close(f));
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
    EXPECT_FALSE(f.visible());
}

// A row of the reference editor still in edit when the main window closes is stored, unless it
// lacks the price step the editor asks for: that one is dropped, never stored as an empty step.
// Before a logout (the session's request for the data) it is kept in edit instead, should the
// user cancel the logout.
TEST_F(Session, TheEditorsPendingRowIsStoredAtTheEndOnlyWithItsPriceStep) {
    struct Case {
        const char* step;
        bool closing;
        const char* stored; // EUR/USD's step in the file afterwards
        bool stillEditing;
    };
    const auto storedStep = [this] {
        return folder.query("SELECT quote(Price_step) FROM \"Сurrency\" "
                            "WHERE currency = 'EUR/USD'");
    };
    for (const Case c :
         {Case{"", true, "0.0001", false}, Case{"", false, "0.0001", true},
          Case{"0,0002", false, "0.0002", false}, Case{"0,0003", true, "0.0003", false}}) {
        auto& f = start();
        auto& editor = program->Form3;
        ASSERT_TRUE(editor.ADOTable1.locate("currency", "EUR/USD"));
        editor.ADOTable1.edit();
        paste(editor.DBEdit1, c.step);
        if (c.closing)
            EXPECT_TRUE(program->close(f));
        else
            program->saveForSessionEnd();
        const std::string when = std::string(c.step) + (c.closing ? " closing" : " before logout");
        EXPECT_EQ(dialogs.boxes, Boxes{}) << when;
        EXPECT_EQ(editor.ADOTable1.editPending(), c.stillEditing) << when;
        EXPECT_EQ(storedStep(), c.stored) << when;
    }
}

} // namespace
} // namespace pelorix::testing
