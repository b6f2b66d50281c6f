/*
 * Opens tables of the program's database through Connection and TableHandle, and checks what the
 * user is told when opening fails: no file, a file that is not a database, a lock held by another
 * SQLite connection, or a missing table. ConnectionTest makes a fresh temporary folder the program
 * folder, and a table finds its database file through the connection it is given. A failed open
 * leaves the handle inactive. The last tests read the database that createDatabase builds, walking
 * rows with first, eof and next and finding them with locate.
 */
#include "base/app_error.h"
#include "storage/connection.h"
#include "storage/reference_database.h"
#include "storage/table_handle.h"
#include "support/temp_folder.h"

#include "support/error_of.h"
#include <algorithm>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace pelorix {
namespace {

using testing::TempFolder;

// What opening the table reports, or "(no error)".
std::string openError(TableHandle& table) {
    // The lambda holds the table by reference, so the open is tried on the caller's handle, and
    // its state can be checked afterwards.
    return testing::errorOf([&] { table.open(); });
}

class ConnectionTest : public ::testing::Test {
protected:
    // Every test's connection looks for currency.mdb in that test's own empty folder.
    ConnectionTest() { connection.setProgramFolder(folder.path()); }
    TempFolder folder;
    Connection connection{"ADOConnection1"};
};

TEST_F(ConnectionTest, MissingDatabaseIsReportedAndNotCreated) {
    TableHandle table(connection, "ADOTable1", std::string(kCurrencyTable), ',');
    EXPECT_EQ(openError(table),
              "Файл базы данных '" + folder.file("currency.mdb").string() + "' не найден.");
    // By default sqlite3_open creates a missing file. This check shows that opening a table does
    // not leave an empty database behind.
    EXPECT_FALSE(folder.exists("currency.mdb"));
    EXPECT_FALSE(table.active());
    EXPECT_FALSE(connection.connected());
}

TEST_F(ConnectionTest, FileThatIsNoDatabaseIsReportedClearly) {
    // Both 4096 bytes of 'x' and a zero-length file must give the not-a-database message. SQLite
    // accepts an empty file as a valid empty database, so the empty case has to be caught
    // separately.
    for (const std::string& bytes : {std::string(4096, 'x'), std::string()}) {
        folder.writeBytes("currency.mdb", bytes);
        TableHandle table(connection, "ADOTable1", std::string(kCurrencyTable), ',');
        EXPECT_EQ(openError(table),
                  "Файл '" + folder.file("currency.mdb").string() +
                      "' — не база данных программы: он повреждён или заменён другим файлом.")
            << bytes.size() << " bytes";
        EXPECT_FALSE(table.active());
    }
}

// The database is found by the same name rule as the settings files, in any folder.
TEST(ConnectionFolder, FindsTheDatabaseUnderAnyLetterCaseInAnyFolder) {
    TempFolder root;
    // A semicolon or "Data Source=x;" in a folder name would cut a path spliced into a key=value
    // connection string. These folder names show that the path is used whole.
    for (const char* folderName : {"plain", "with;semicolon", "Data Source=x;"}) {
        // The file is found under either letter case, and connection.file() reports the name as it
        // is on disk.
        for (const char* fileName : {"currency.mdb", "Currency.MDB"}) {
            const std::filesystem::path programFolder = root.file(folderName);
            std::filesystem::create_directory(programFolder);
            TempFolder scratch;
            scratch.createDatabase();
            std::filesystem::copy_file(scratch.file("currency.mdb"), programFolder / fileName);

            Connection connection("ADOConnection1");
            connection.setProgramFolder(programFolder);
            TableHandle table(connection, "ADOTable1", std::string(kCurrencyTable), ',');
            EXPECT_EQ(openError(table), "(no error)") << folderName << "/" << fileName;
            EXPECT_EQ(connection.file(), programFolder / fileName);
            // Removing the folder each round leaves only one spelling of the file present for the
            // next case.
            std::filesystem::remove_all(programFolder);
        }
    }
}

TEST_F(ConnectionTest, DatabaseLockedAtStartSaysToRestart) {
    folder.createDatabase();
    sqlite3* locker = nullptr;
    // An exclusive transaction on a second SQLite connection makes the table's connection meet
    // SQLITE_BUSY while opening. That is reported as the lock-at-start message.
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    TableHandle table(connection, "ADOTable1", std::string(kCurrencyTable), ',');
    EXPECT_EQ(openError(table), "База данных '" + folder.file("currency.mdb").string() +
                                    "' занята другой программой: закройте её и запустите "
                                    "Pelorix снова, до тех пор таблицы закрыты");
    EXPECT_FALSE(table.active());
    // The lock is released only after the checks, so the handle is checked while the file is still
    // held.
    sqlite3_close(locker);
}

TEST_F(ConnectionTest, MissingTableLeavesTheHandleClosed) {
    // The database holds only an unrelated table, so the commission table's name has to appear in
    // the message.
    folder.createDatabase("CREATE TABLE other (x TEXT);");
    TableHandle table(connection, "ADOTable1", std::string(kCommissionTable), ',');
    EXPECT_NE(openError(table).find("нет таблицы «commis»: файл изменён другой программой"),
              std::string::npos);
    EXPECT_FALSE(table.active());
}

TEST_F(ConnectionTest, ShippedDatabaseListsItsInstrumentsInTableOrder) {
    folder.createDatabase();
    TableHandle instruments(connection, "ADOTable1", std::string(kInstrumentTable), ',');
    instruments.open();
    std::vector<std::string> names;
    for (instruments.first(); !instruments.eof(); instruments.next())
        names.push_back(instruments.fieldText("currency"));
    // At least eleven rows are required. Only EUR/USD is pinned to the first row; the other pairs
    // only need to be present somewhere.
    ASSERT_GE(names.size(), 11u);
    EXPECT_EQ(names[0], "EUR/USD");
    for (const char* name : {"GBP/USD", "AUD/USD", "NZD/USD", "USD/JPY", "USD/CHF", "USD/CAD",
                             "EUR/GBP", "EUR/JPY", "GBP/JPY", "EUR/CHF", "AUD/JPY"})
        EXPECT_NE(std::ranges::find(names, name), names.end()) << name;

    struct Expected {
        const char* name;
        const char* step;
        const char* type;
    };
    // For each pair, locate moves to the row whose currency column equals the name. Price_step
    // comes back as text with a comma decimal, and spread must not be NULL.
    for (const auto& [name, step, type] :
         {Expected{"EUR/USD", "0,0001", "прямая"}, Expected{"USD/JPY", "0,01", "обратная"},
          Expected{"EUR/GBP", "0,0001", "кросс-курс"}, Expected{"GBP/JPY", "0,01", "кросс-курс"}}) {
        ASSERT_TRUE(instruments.locate("currency", name)) << name;
        EXPECT_EQ(instruments.fieldText("Price_step"), step) << name;
        EXPECT_EQ(instruments.fieldText("Type"), type) << name;
        EXPECT_FALSE(instruments.isNull("spread")) << name;
    }
}

TEST_F(ConnectionTest, ShippedDatabaseHoldsCurrenciesAndOneZeroCommissionRow) {
    folder.createDatabase();
    // Two connections with their own tables have the same file open at once.
    Connection second("ADOConnection2");
    second.setProgramFolder(folder.path());
    TableHandle currencies(connection, "ADOTable1", std::string(kCurrencyTable), ',');
    TableHandle commission(second, "ADOTable2", std::string(kCommissionTable), ',');
    currencies.open();
    commission.open();

    std::vector<std::string> labels;
    for (currencies.first(); !currencies.eof(); currencies.next())
        labels.push_back(currencies.fieldText("currency"));
    // The labels must be exactly these three, in table order.
    EXPECT_EQ(labels, (std::vector<std::string>{"руб.", "USD", "EUR"}));

    // The commission table holds a single row, and each of its four rates reads back as the text
    // "0".
    EXPECT_EQ(commission.rowCount(), 1);
    for (const char* field : {"combrspot", "combrfut", "comstockspot", "comstockfut"})
        EXPECT_EQ(commission.fieldText(field), "0") << field;
}

} // namespace
} // namespace pelorix
