/*
 * Checks how database failures become what the user reads. describe turns a DatabaseFault, made of
 * a code, the file, the name of a missing part and the SQLite result, into a sentence.
 * databaseFault sorts a SQLite result, and the step it arose at, into a Code. isLocked and
 * isDamage classify faults, and checkDatabase gives a verdict on a data folder's database. The
 * last two tests use real SQLite connections on a database from createDatabase. One reads a
 * missing table and missing columns. The other holds an exclusive lock while useCatalogue replaces
 * every looked-up text.
 */
#include "base/say.h"
#include "storage/database_check.h"
#include "storage/database_error.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace pelorix::testing {
namespace {

using Code = DatabaseFault::Code;

// Each code in the words the user has always read: the same sentence, character for character.
TEST(DatabaseFault, EachCodeIsSaidAsBefore) {
    struct Case {
        DatabaseFault fault;
        const char* said;
    };
    const std::filesystem::path file = "/data/currency.mdb";
    // Every message names the file. Only the missing table or column cases use the part name, and
    // only Code::Other shows the SQLite result number: SQLITE_MISMATCH is 20.
    const Case cases[] = {
        {{Code::Missing, file, {}, 0}, "Файл базы данных '/data/currency.mdb' не найден."},
        {{Code::NotADatabase, file, {}, 0},
         "Файл '/data/currency.mdb' — не база данных программы: он повреждён или заменён другим "
         "файлом."},
        {{Code::Damaged, file, {}, 0}, "База данных '/data/currency.mdb' повреждена"},
        {{Code::LockedAtStart, file, {}, 0},
         "База данных '/data/currency.mdb' занята другой программой: закройте её и запустите "
         "Pelorix снова, до тех пор таблицы закрыты"},
        {{Code::Locked, file, {}, 0},
         "База данных '/data/currency.mdb' занята другой программой: ничего не изменено, "
         "повторите позже"},
        {{Code::DiskFull, file, {}, 0},
         "На диске с базой данных '/data/currency.mdb' нет места: ничего не изменено"},
        {{Code::ReadOnly, file, {}, 0},
         "База данных '/data/currency.mdb' доступна только для чтения: ничего не изменено"},
        {{Code::DiskError, file, {}, 0},
         "Ошибка чтения или записи диска с базой данных '/data/currency.mdb': ничего не "
         "изменено, проверьте диск"},
        {{Code::CannotOpen, file, {}, 0},
         "Не удалось открыть базу данных '/data/currency.mdb': проверьте, что файл и его папка "
         "на месте и доступны"},
        {{Code::RuleRefused, file, {}, 0},
         "База данных '/data/currency.mdb' не приняла изменение: его запрещает правило самого "
         "файла"},
        {{Code::TooBig, file, {}, 0},
         "Значение слишком велико для базы данных '/data/currency.mdb'"},
        {{Code::MissingTable, file, "commission", 1},
         "В базе данных '/data/currency.mdb' нет таблицы «commission»: файл изменён другой "
         "программой"},
        {{Code::MissingColumn, file, "spread", 1},
         "В базе данных '/data/currency.mdb' нет столбца «spread»: файл изменён другой "
         "программой"},
        {{Code::Other, file, {}, SQLITE_MISMATCH},
         "Ошибка базы данных '/data/currency.mdb' (код SQLite 20)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.fault), c.said) << static_cast<int>(c.fault.code);
}

// SQLite's extended codes fall to the code of their kind; a lock names the step it met.
TEST(DatabaseFault, SqliteResultsFallToTheirCodes) {
    struct Case {
        int result;
        DatabaseStep step;
        Code code;
    };
    // Extended codes carry their primary code in the low byte, so SQLITE_BUSY_SNAPSHOT falls with
    // SQLITE_BUSY. SQLITE_BUSY while opening gives LockedAtStart; busy or locked while changing
    // gives Locked.
    const Case cases[] = {
        {SQLITE_NOTADB, DatabaseStep::Changing, Code::NotADatabase},
        {SQLITE_CORRUPT_INDEX, DatabaseStep::Changing, Code::Damaged},
        {SQLITE_BUSY, DatabaseStep::Opening, Code::LockedAtStart},
        {SQLITE_BUSY_SNAPSHOT, DatabaseStep::Changing, Code::Locked},
        {SQLITE_LOCKED_SHAREDCACHE, DatabaseStep::Changing, Code::Locked},
        {SQLITE_FULL, DatabaseStep::Changing, Code::DiskFull},
        {SQLITE_READONLY_DBMOVED, DatabaseStep::Changing, Code::ReadOnly},
        {SQLITE_IOERR_FSYNC, DatabaseStep::Changing, Code::DiskError},
        {SQLITE_CANTOPEN, DatabaseStep::Opening, Code::CannotOpen},
        {SQLITE_CONSTRAINT_UNIQUE, DatabaseStep::Changing, Code::RuleRefused},
        {SQLITE_TOOBIG, DatabaseStep::Changing, Code::TooBig},
        {SQLITE_MISMATCH, DatabaseStep::Changing, Code::Other},
    };
    for (const Case& c : cases) {
        // With a null handle, only the result code and the step decide the Code.
        const DatabaseFault fault = databaseFault(nullptr, c.result, "x.mdb", c.step);
        EXPECT_EQ(fault.code, c.code) << c.result;
        // isLocked is true for the two lock codes and false for every other case here.
        EXPECT_EQ(isLocked(fault), c.code == Code::Locked || c.code == Code::LockedAtStart);
    }
}

// SQLite names a missing part only in its English words: the code and the name come from them,
// and such a file counts as damaged.
TEST(DatabaseFault, AMissingTableOrColumnIsNamed) {
    TempFolder folder;
    // The database has one table, entries, with only an id column, so each statement below meets a
    // part that is not there.
    folder.createDatabase("CREATE TABLE entries (id INTEGER);");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &db), SQLITE_OK);
    struct Case {
        const char* sql;
        Code code;
        const char* part;
    };
    const Case cases[] = {
        {"SELECT * FROM commission", Code::MissingTable, "commission"},
        {"SELECT spread FROM entries", Code::MissingColumn, "spread"},
        {"INSERT INTO entries (targets) VALUES (1)", Code::MissingColumn, "targets"}};
    for (const Case& c : cases) {
        const int rc = sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr);
        const DatabaseFault fault = databaseFault(db, rc, folder.file("currency.mdb"));
        EXPECT_EQ(fault.code, c.code) << c.sql;
        // The part's name is taken from SQLite's English error text, which gives the missing table
        // or column.
        EXPECT_EQ(fault.part, c.part) << c.sql;
        // isDamage also counts each of these failures as damage.
        EXPECT_TRUE(isDamage(db, rc)) << c.sql;
    }
    sqlite3_close(db);
}

// Whatever language the catalogue speaks, a database another program holds is seen as locked
// (and not as damaged, which would offer to replace it) by its code.
TEST(DatabaseFault, ALockedDatabaseIsKnownByItsCodeInAnyLanguage) {
    TempFolder folder;
    folder.createDatabase();
    // Every looked-up text becomes the same foreign sentence, so the lock must be recognized by
    // its result code, not by matching words.
    useCatalogue([](const char*, const char*) { return std::string("Words of another language"); });
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const DatabaseCheck held = checkDatabase(folder.path());
    // The holder's lock is released before the second check, which must then find the database
    // usable.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    const DatabaseCheck free = checkDatabase(folder.path());
    // The default catalogue is restored before the assertions, so later tests get the usual words.
    useCatalogue({});
    EXPECT_EQ(held.verdict, DatabaseCheck::Verdict::Locked);
    // The verdict's detail carries the catalogue's words, not SQLite's own message.
    EXPECT_EQ(held.detail, "Words of another language");
    EXPECT_EQ(free.verdict, DatabaseCheck::Verdict::Usable);
}

} // namespace
} // namespace pelorix::testing
