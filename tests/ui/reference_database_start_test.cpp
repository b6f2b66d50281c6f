#include "import/refusal_line.h"
#include "storage/database_check.h"
#include "storage/database_error.h"
#include "ui/main_window_fixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace pelorix::testing {
namespace {

// A reference database that cannot be used is told once, at start, with the offer to put the
// shipped one back; until then each action that needs it says so once in plain words, and what
// can still be read keeps working.
class ReferenceDatabaseStart : public MainWindowFixture {
protected:
    std::string path() const { return folder.file("currency.mdb").string(); }
    std::string confirmBox() const { return dialogs.boxes.empty() ? "" : dialogs.boxes.front(); }
    // A stock ticket that needs only the commission rates.
    void stockTicket(TForm1& f) {
        chooseTab(0);
        paste(f.Edit3, "100");
        paste(f.Edit4, "95");
        paste(f.Edit5, "115");
    }
    void calculate(TForm1& f) { user().click(f, f.Button1); }
};

TEST_F(ReferenceDatabaseStart, AMissingDatabaseDeclinedIsToldOnceThenOncePerAction) {
    std::filesystem::remove(folder.file("currency.mdb"));
    dialogs.answers = {false};
    auto& f = start();
    ASSERT_EQ(dialogs.boxes.size(), 1u) << "one box at start, not one per window";
    EXPECT_EQ(confirmBox().rfind("confirm: Файл базы данных '" + path() + "' не найден.\r\r", 0),
              0u)
        << "the words of a missing file stay, with the offer after them";
    EXPECT_FALSE(folder.exists("currency.mdb")) << "declined: nothing created";

    const std::string reason = databaseUnavailableReason(DatabaseCheck::Verdict::Missing);
    dialogs.boxes.clear();
    program->activate(f);
    paste(f.ComboBox3, "GBP/USD");
    EXPECT_EQ(dialogs.boxes, Boxes{}) << "returning to the window and typing say nothing again";
    chooseTab(2);
    EXPECT_EQ(dialogs.boxes, Boxes{"info: " + reason});
    EXPECT_TRUE(f.ComboBox3.visible()) << "the Forex tab is laid out all the same";
    EXPECT_EQ(f.Label16.text(), "usd");
    dialogs.boxes.clear();
    stockTicket(f);
    calculate(f);
    EXPECT_EQ(dialogs.boxes, Boxes{"error: " + reason + ". [Pelorix]"});
    dialogs.boxes.clear();
    for (int visit = 0; visit < 3; ++visit)
        program->activate(program->Form4);
    EXPECT_EQ(dialogs.boxes, Boxes{"error: " + reason + ". [Pelorix]"})
        << "the settings window says it at the first visit, not at every return";
}

TEST_F(ReferenceDatabaseStart, AMissingDatabaseAcceptedIsCreatedAsShipped) {
    std::filesystem::remove(folder.file("currency.mdb"));
    auto& f = start(); // the recording boxes answer OK
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(program->Form3.ADOTable1.active());
    TempFolder shipped;
    shipped.createDatabase();
    for (const char* table : {"\"Сurrency\"", "curr", "commis"}) {
        const std::string all = std::string("SELECT * FROM ") + table;
        EXPECT_EQ(folder.query(all), shipped.query(all)) << table;
    }
    dialogs.boxes.clear();
    stockTicket(f);
    calculate(f);
    EXPECT_EQ(dialogs.boxes, Boxes{});
    EXPECT_EQ(f.Edit7.text(), "5");
}

// A file that is no database: put back as shipped, the damaged one kept byte for byte under a
// name that takes none already there.
TEST_F(ReferenceDatabaseStart, ADamagedDatabaseAcceptedIsReplacedAndKept) {
    const std::string garbage(3000, '\x5A');
    folder.writeBytes("currency.mdb", garbage);
    folder.writeBytes("currency-damaged.mdb", "kept from before");
    start();
    auto& p = *program;
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(confirmBox().find("currency-damaged-2.mdb"), std::string::npos) << confirmBox();
    EXPECT_EQ(folder.readBytes("currency-damaged-2.mdb"), garbage);
    EXPECT_EQ(folder.readBytes("currency-damaged.mdb"), "kept from before");
    EXPECT_TRUE(p.Form3.ADOTable1.active());
    EXPECT_TRUE(p.Form4.ADOTable2.active());
    EXPECT_TRUE(p.Form5.ADOTable1.active());
}

// Only the instruments are damaged (a field gone): declined, the stock and futures calculations
// keep their commission rates, the Forex side says once per action what is wrong.
TEST_F(ReferenceDatabaseStart, WithTheInstrumentsDamagedTheCommissionRatesStillServe) {
    folder.query("ALTER TABLE \"Сurrency\" DROP COLUMN spread");
    dialogs.answers = {false};
    auto& f = start();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(confirmBox().find("spread"), std::string::npos) << confirmBox();
    EXPECT_FALSE(program->Form3.ADOTable1.active());
    EXPECT_TRUE(program->Form4.ADOTable2.active());

    dialogs.boxes.clear();
    stockTicket(f);
    calculate(f);
    EXPECT_EQ(dialogs.boxes, Boxes{});
    EXPECT_EQ(f.Edit7.text(), "5");
    program->activate(f);
    EXPECT_EQ(dialogs.boxes, Boxes{});
    chooseTab(2);
    EXPECT_EQ(dialogs.boxes,
              Boxes{"info: " + databaseUnavailableReason(DatabaseCheck::Verdict::Damaged)});
    EXPECT_TRUE(folder.exists("currency.mdb")) << "declined: the file is left alone";
}

// Declined, a damaged database is read but never written: a change could spread the damage.
TEST_F(ReferenceDatabaseStart, ADamagedDatabaseKeptIsNeverWritten) {
    folder.query("ALTER TABLE \"Сurrency\" DROP COLUMN spread");
    dialogs.answers = {false};
    start();
    auto& settings = program->Form4;
    ASSERT_TRUE(settings.ADOTable2.active());
    const std::string before = folder.readBytes("currency.mdb");
    dialogs.boxes.clear();
    UserActions user(*program);
    user.paste(settings.DBEdit1, "0,2");
    user.click(settings, settings.Button1);
    EXPECT_EQ(dialogs.boxes,
              Boxes{"error: " + damagedChangeText(folder.file("currency.mdb")) + ". [Pelorix]"})
        << "why nothing is saved and what to do, once";
    // Later changes, in this window or another, end without a box and reach nothing.
    user.click(settings, settings.Button1);
    auto& currencies = program->Form5;
    ASSERT_TRUE(currencies.ADOTable1.active());
    user.chooseRow(currencies, currencies.DBGrid1, 0);
    user.typeCell(currencies, currencies.DBGrid1, 0, "ZZZ");
    user.chooseRow(currencies, currencies.DBGrid1, 1);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(folder.readBytes("currency.mdb"), before);
}

// A damage first met by a change in the middle of the run: told once with its cause, and from
// then on no window writes into the file.
TEST_F(ReferenceDatabaseStart, ADamageMetWhileSavingStopsEveryLaterWrite) {
    start();
    ASSERT_EQ(dialogs.boxes, Boxes{});
    // The currency list's page zeroed under the running program, as a failing disk would.
    const int page =
        std::stoi(folder.query("SELECT rootpage FROM sqlite_schema WHERE name='curr'"));
    std::string bytes = folder.readBytes("currency.mdb");
    const std::size_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * pageSize), pageSize, '\0');
    ++bytes[27]; // the change counter: the program's connections read the file afresh
    folder.writeBytes("currency.mdb", bytes);

    UserActions user(*program);
    auto& currencies = program->Form5;
    user.chooseRow(currencies, currencies.DBGrid1, 0);
    user.typeCell(currencies, currencies.DBGrid1, 0, "ZZZ");
    user.chooseRow(currencies, currencies.DBGrid1, 1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(dialogs.boxes[0].find("повреждена"), std::string::npos) << dialogs.boxes[0];
    EXPECT_NE(dialogs.boxes[0].find(damagedChangeText(folder.file("currency.mdb"))),
              std::string::npos)
        << dialogs.boxes[0];
    EXPECT_EQ(currencies.Label2.text(), kNotSavedDamaged) << "said in the window after the box";
    EXPECT_EQ(currencies.DBGrid1.cellText(0, 0), "ZZZ");
    const std::string damaged = folder.readBytes("currency.mdb");
    auto& settings = program->Form4;
    user.paste(settings.DBEdit1, "0,2");
    user.click(settings, settings.Button1);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "told once";
    EXPECT_EQ(folder.readBytes("currency.mdb"), damaged) << "the commission rates' page is whole";
}

// A lock met while the user edits: told once with what to do, later moves end at once without a
// box, and a row still pending when the program closes is said aloud rather than lost unseen.
TEST_F(ReferenceDatabaseStart, ALockMetWhileEditingIsToldOnceAndAgainOnlyAtClose) {
    start();
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    UserActions user(*program);
    auto& currencies = program->Form5;
    user.chooseRow(currencies, currencies.DBGrid1, 0);
    user.typeCell(currencies, currencies.DBGrid1, 0, "ZZZ");
    user.chooseRow(currencies, currencies.DBGrid1, 1);
    ASSERT_EQ(dialogs.boxes,
              Boxes{"error: " + lockedChangeText(folder.file("currency.mdb")) + ". [Pelorix]"});
    user.chooseRow(currencies, currencies.DBGrid1, 2);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "told once";
    program->close(program->Form1);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1],
              "error: " + stillLockedText(folder.file("currency.mdb")) + ". [Pelorix]");
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
}

// The reference windows have no status line: after the one box, a save the lock refuses is
// still shown in the window, in place of the grid's hint, and the typing stays in its row until
// a move saves it once the file is free.
TEST_F(ReferenceDatabaseStart, ASaveRefusedByALockIsShownInTheWindowAndTheTypingKept) {
    start();
    auto& currencies = program->Form5;
    auto& instruments = program->Form3;
    const std::string hint = currencies.Label2.text();
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    UserActions user(*program);
    const std::string first = currencies.DBGrid1.cellText(0, 0);
    user.chooseRow(currencies, currencies.DBGrid1, 0);
    user.typeCell(currencies, currencies.DBGrid1, 0, "ZZZ");
    for (const int row : {1, 2}) {
        user.chooseRow(currencies, currencies.DBGrid1, row);
        EXPECT_EQ(dialogs.boxes.size(), 1u) << "the box is told once";
        EXPECT_EQ(currencies.Label2.text(), kNotSavedLocked);
        EXPECT_EQ(currencies.Label2.fontColor(), Color::loss());
        EXPECT_EQ(currencies.DBGrid1.currentRow(), 0) << "the unsaved row stays the one edited";
        EXPECT_EQ(currencies.DBGrid1.cellText(0, 0), "ZZZ") << "the typing is kept";
    }
    EXPECT_EQ(instruments.Label2.text(), kNotSavedLocked) << "the same file, the same word";
    EXPECT_EQ(folder.query("SELECT count(*) FROM curr WHERE currency = 'ZZZ'"), "0");

    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    user.chooseRow(currencies, currencies.DBGrid1, 1);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(currencies.DBGrid1.currentRow(), 1);
    EXPECT_EQ(folder.query("SELECT count(*) FROM curr WHERE currency = 'ZZZ'"), "1");
    EXPECT_NE(first, "ZZZ");
    for (const Label* line : {&currencies.Label2, &instruments.Label2}) {
        EXPECT_EQ(line->text(), hint);
        EXPECT_EQ(line->fontColor(), Color::black());
    }
}

// Another program holds the file: its own words, once; nothing is offered or moved.
TEST_F(ReferenceDatabaseStart, ALockedDatabaseIsToldOnceInItsOwnWords) {
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    start();
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    EXPECT_EQ(dialogs.boxes, Boxes{"error: База данных '" + path() +
                                   "' занята другой программой: закройте её и запустите Pelorix "
                                   "снова, до тех пор таблицы закрыты. [Pelorix]"});
    EXPECT_FALSE(folder.exists("currency-damaged.mdb"));
}

} // namespace
} // namespace pelorix::testing
