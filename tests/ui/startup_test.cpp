/*
 * Drives the whole program through the ProgramTest fixture: each test prepares the settings files
 * in its temporary folder, calls start(), then checks the windows' fields, the boxes recorded in
 * dialogs and the files left behind. Start loads the number settings, the currency unit and the
 * tab code, opens the reference tables and removes stale temporary files. Close writes the number
 * settings back and stores rows still in edit. Loops that start again clear dialogs.boxes first,
 * so each count covers one start.
 */
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace pelorix {
namespace {

class StartUp : public testing::ProgramTest {
protected:
    // Whole text of the box for a missing settings file: its path in the temporary folder, the
    // system's wording of the cause and the program's tag, compared in full, so any change of
    // wording fails these tests.
    std::string cannotOpen(const std::string& file) const {
        return "error: Cannot open file \"" + folder.file(file).string() +
               "\". Такого файла или папки нет. [Pelorix]";
    }
};

TEST_F(StartUp, LoadsTheSettingsIntoSlotsAndFieldsAndChoosesTheDefaultTab) {
    auto& f1 = start().Form1;
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(f1.Edit1.text(), "100000");
    EXPECT_EQ(f1.Edit2.text(), "2");
    EXPECT_EQ(f1.Edit9.text(), "3000");
    EXPECT_EQ(f1.Edit11.text(), "3");
    EXPECT_EQ(f1.Edit10.text(), "10");
    EXPECT_EQ(f1.Edit3.text(), "0");
    EXPECT_EQ(f1.Label16.text(), " руб.");
    EXPECT_EQ(f1.Label19.text(), " руб.");
    EXPECT_EQ(f1.Label32.text(), "пункт.") << "the futures tab";
    EXPECT_EQ(f1.m7.text(), "руб.");
    EXPECT_EQ(f1.TabControl1.tabIndex(), 1);
    EXPECT_EQ(f1.Label43.text().rfind("Если вы знаете", 0), 0u);
    EXPECT_EQ(program->Form4.ComboBox1.text(), "руб.");
    EXPECT_TRUE(program->Form4.RB2.checked());
    EXPECT_FALSE(program->Form4.RB1.checked());
}

TEST_F(StartUp, TheDefaultTabIsChosenOnlyByAnExactCode) {
    // Only an exact code picks a tab: "3" gives tab 2, but "3" with a trailing CR LF, an empty
    // file or the unknown "4" all fall back to tab 0.
    for (const auto& [code, tab] : std::vector<std::pair<std::string, int>>{
             {"1", 0}, {"2", 1}, {"3", 2}, {"3\r\n", 0}, {"", 0}, {"4", 0}}) {
        folder.writeBytes("type.txt", code);
        EXPECT_EQ(start().Form1.TabControl1.tabIndex(), tab) << code;
    }
}

// A settings file that cannot be read costs its own value only: after its box the window is set
// up for its tab as at any start, the field of that file showing its designed value, the other
// files loaded, and the file itself left as it was.
TEST_F(StartUp, AnUnreadableSettingsFileLeavesItsFieldAsDesignedAndTheWindowSetUp) {
    // One way of spoiling capital.txt, with the start of the single box that spoiling must
    // produce.
    struct Case {
        const char* name;
        std::function<void(const testing::TempFolder&)> spoil;
        const char* boxStart;
    };
    const auto remove = [](const testing::TempFolder& f) {
        std::filesystem::remove(f.file("capital.txt"));
    };
    // The first three cases fail at opening; the last opens and reads but finds no number, so its
    // box is an info box, not an error.
    const Case cases[] = {
        {"missing", remove, "error: Cannot open file"},
        {"a folder",
         [&](const testing::TempFolder& f) {
             remove(f);
             std::filesystem::create_directory(f.file("capital.txt"));
         },
         "error: Cannot open file"},
        {"over 64 KiB",
         [](const testing::TempFolder& f) {
             // 65 KiB is one KiB past the 64 KiB the case name marks as the limit, so the file is
             // refused at opening rather than read.
             f.writeBytes("capital.txt", std::string(65 * 1024, '1'));
         },
         "error: Cannot open file"},
        {"not a number",
         [](const testing::TempFolder& f) { f.writeBytes("capital.txt", "сто тысяч"); },
         "info: Файлы настроек не содержат числа: capital.txt."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start reads capital.txt while close writes Capital.txt; remove_all clears both,
        // including the folder of the previous case, so each case starts from one good file.
        for (const char* spelling : {"capital.txt", "Capital.txt"}) // as read, as written
            std::filesystem::remove_all(folder.file(spelling));
        folder.writeBytes("capital.txt", "100000");
        c.spoil(folder);
        dialogs.boxes.clear();
        auto& f = start().Form1;
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].rfind(c.boxStart, 0), 0u) << dialogs.boxes[0];
        // "0" is the field's designed value, not anything read from the spoiled file.
        EXPECT_EQ(f.Edit1.text(), "0") << "the designed capital";
        EXPECT_EQ(f.Edit9.text(), "3000") << "the files after it are read";
        EXPECT_EQ(f.TabControl1.tabIndex(), 1);
        for (const char* shown : {"Label11", "Edit9", "Edit10", "Edit11", "Label35", "Label36"})
            EXPECT_TRUE(f.find(shown)->visible()) << shown;
        for (const char* hidden : {"ComboBox3", "ComboBox2", "Label37", "Edit14"})
            EXPECT_FALSE(f.find(hidden)->visible()) << hidden;
        EXPECT_EQ(f.Label25.text(), " руб./пункт");
        EXPECT_TRUE(program->Form4.ADOTable2.active());
        EXPECT_TRUE(program->close(f));
        // Only the unreadable-number case gets the designed value written back; the missing case
        // is not checked here, since close creates a missing file again.
        if (std::string(c.name) == "not a number") {
            EXPECT_EQ(folder.readBytes("capital.txt"), "0") << "the designed value written back";
        } else if (std::string(c.name) != "missing") {
            EXPECT_TRUE(folder.exists("capital.txt")) << "the unread file is kept";
        }
    }
}

TEST_F(StartUp, AMissingCurrencyFileLeavesTheDesignedUnitAndTheStartGoesOn) {
    std::filesystem::remove(folder.file("currency.txt"));
    auto& p = start();
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{cannotOpen("currency.txt")});
    EXPECT_EQ(p.Form1.Edit1.text(), "100000");
    EXPECT_EQ(p.Form1.TabControl1.tabIndex(), 1);
    EXPECT_EQ(p.Form1.Label16.text(), " руб.");
    EXPECT_EQ(p.Form1.Label25.text(), " руб./пункт");
    EXPECT_EQ(p.Form4.ComboBox1.text(), "руб.");
    EXPECT_TRUE(p.Form4.ADOTable2.active());
}

// The main window tells of the missing file once; the settings window opens its tables all the
// same, so the calculations keep their commission rates.
TEST_F(StartUp, AMissingTypeFileIsToldOnceAndTheCommissionTableOpens) {
    std::filesystem::remove(folder.file("type.txt"));
    auto& p = start();
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{cannotOpen("type.txt")});
    EXPECT_EQ(p.Form1.Edit1.text(), "100000");
    EXPECT_EQ(p.Form1.TabControl1.tabIndex(), 0);
    EXPECT_TRUE(p.Form4.ADOTable2.active());
    EXPECT_TRUE(p.Form3.ADOTable1.active());
}

TEST_F(StartUp, ClosingWritesTheFiveNumberSettingsBackByteForByte) {
    // The comma decimal must come back unchanged, not reformatted as a number.
    folder.writeBytes("capital.txt", "100000,50");
    auto& p = start();
    p.Form1.Memo5.setText("2,5");
    EXPECT_TRUE(p.close(p.Form1));
    EXPECT_EQ(folder.readBytes("capital.txt"), "100000,50");
    EXPECT_EQ(folder.readBytes("risk.txt"), "2,5");
    EXPECT_EQ(folder.readBytes("kolvo.txt"), "3");
    EXPECT_FALSE(folder.exists("Capital.txt")) << "one file under either spelling";
}

TEST_F(StartUp, ASettingNeverLoadedIsNotWipedAtCloseButAMissingFileIsCreatedAgain) {
    std::filesystem::remove(folder.file("capital.txt"));
    folder.writeBytes("kolvo.txt", "7");
    // Over 64 KiB, go.txt cannot be read, so close must leave its bytes alone; capital.txt is
    // missing and is created empty.
    const std::string tooLong(65 * 1024, '1');
    folder.writeBytes("go.txt", tooLong);
    auto& p = start(); // go.txt cannot be read, so its slot is never loaded
    EXPECT_TRUE(p.close(p.Form1));
    EXPECT_EQ(folder.readBytes("go.txt"), tooLong);
    EXPECT_EQ(folder.readBytes("kolvo.txt"), "7");
    EXPECT_EQ(folder.readBytes("Capital.txt"), "") << "nothing to protect: the next start reads it";
    folder.writeBytes("go.txt", "3000");
    dialogs.boxes.clear();
    start();
    // The empty Capital.txt written at close gives no box on the next start.
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{}) << dialogs.boxes[0];
}

TEST_F(StartUp, AValueTheCodePageCannotHoldIsSavedAtCloseWithTheOthers) {
    using namespace std::string_literals;
    // A UTF-16 file with its byte-order mark; close writes the same "10" back in the code page,
    // without the mark.
    folder.writeBytes("capital.txt", "\xFF\xFE\x31\x00\x30\x00"s); // UTF-16 "10"
    auto& p = start();
    // The yen sign has no place in the code page, so risk.txt is expected back as UTF-8 with its
    // byte-order mark.
    p.Form1.Memo5.setText("\xC2\xA5"
                          "5"); // ¥5
    EXPECT_TRUE(p.close(p.Form1));
    EXPECT_EQ(folder.readBytes("capital.txt"), "10") << "in the code page, without its mark";
    EXPECT_EQ(folder.readBytes("risk.txt"), "\xEF\xBB\xBF\xC2\xA5"
                                            "5");
    EXPECT_EQ(folder.readBytes("kolvo.txt"), "3");
}

TEST_F(StartUp, TemporaryFilesOfAKilledRunAreRemovedAndOthersKept) {
    // The child exits at once and is reaped, so its pid names a run that has ended, as a killed
    // run would leave.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    // Stale names follow one pattern: a leading dot, a settings file's name, the dead pid, a
    // counter and ".tmp".
    const std::vector<std::string> stale = {"."
                                            "capital.txt." +
                                                dead + ".0.tmp",
                                            ".Go.txt." + dead + ".17.tmp",
                                            ".currency.txt." + dead + ".3.tmp"};
    // Each kept name breaks the pattern once: a live pid, a trailing "~", no leading dot, or a
    // file the program does not write.
    const std::vector<std::string> kept = {".capital.txt.1.0.tmp", // a running program's
                                           ".capital.txt." + dead + ".0.tmp~", // not ours
                                           "capital.txt." + dead + ".0.tmp",   // not ours
                                           ".notes.txt." + dead + ".0.tmp"};
    for (const auto& name : stale)
        folder.writeBytes(name, "1");
    for (const auto& name : kept)
        folder.writeBytes(name, "1");
    start();
    for (const auto& name : stale)
        EXPECT_FALSE(folder.exists(name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(folder.exists(name)) << name;
}

TEST_F(StartUp, AFileThatCannotBeWrittenKeepsTheMainWindowOpenAndStopsTheSaving) {
    auto& p = start();
    p.Form1.show();
    std::filesystem::remove(folder.file("go.txt"));
    // A folder under the name the program writes makes creating Go.txt fail.
    std::filesystem::create_directory(folder.file("Go.txt"));
    p.Form1.Memo3.setText("9");
    dialogs.boxes.clear();
    EXPECT_FALSE(p.close(p.Form1));
    EXPECT_TRUE(p.Form1.visible());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].rfind(
                  "error: Cannot create file \"" + folder.file("Go.txt").string() + "\". ", 0),
              0u)
        << dialogs.boxes[0];
    // kolvo.txt follows Go.txt in the save order, so it keeps its old "3" once the save stops at
    // Go.txt.
    EXPECT_EQ(folder.readBytes("kolvo.txt"), "3") << "written after the failing file";
}

TEST_F(StartUp, ARowStillBeingEditedAtCloseIsStored) {
    auto& p = start();
    // Each user call leaves a row of a different table in edit; none is posted before close.
    ASSERT_TRUE(user([&] { p.Form3.ADOTable1.setFieldText("spread", "9"); }));
    ASSERT_TRUE(user([&] { p.Form5.ADOTable1.setFieldText("currency", "RUB"); }));
    ASSERT_TRUE(user([&] { p.Form4.ADOTable2.setFieldText("combrspot", "5"); }));
    EXPECT_TRUE(p.close(p.Form1));
    EXPECT_EQ(folder.query("SELECT spread FROM \"Сurrency\" WHERE currency = 'EUR/USD'"), "9.0");
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "RUB\nUSD\nEUR");
    // The commission row in edit is dropped at close, unlike the rows of the other two tables.
    EXPECT_EQ(folder.query("SELECT combrspot FROM commis"), "0.0")
        << "only Save stores the commission row";
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});
}

TEST_F(StartUp, ARowTheDatabaseRefusesAtCloseIsReportedAndTheProgramEndsAnyway) {
    auto& p = start();
    ASSERT_TRUE(user([&] { p.Form5.ADOTable1.setFieldText("currency", "RUB"); }));
    // Dropping the table under the running program makes storing the pending row fail at close;
    // the program still closes, with one error box.
    folder.query("DROP TABLE curr");
    EXPECT_TRUE(p.close(p.Form1));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].rfind("error: ", 0), 0u) << dialogs.boxes[0];
    EXPECT_FALSE(p.Form1.visible());
}

} // namespace
} // namespace pelorix
