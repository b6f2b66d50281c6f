/*
 * Checks that journalFault sorts an SQLite result code into a JournalFault code, and that describe
 * writes the fault as the action, a colon, then the reason with the file's path. Several codes
 * share one kind. SQLITE_READONLY, SQLITE_CANTOPEN and SQLITE_PERM all give NotWritable with the
 * same sentence. The extended codes SQLITE_CORRUPT_VTAB and SQLITE_IOERR_WRITE are expected as
 * Damaged and Database.
 */
#include "journal/journal_fault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelorix {
namespace {

// Each failure of the journal in the words the trader has always read: the action, then why.
TEST(JournalFault, EachCodeIsSaidAsBefore) {
    using Code = JournalFault::Code;
    struct Case {
        int result;
        Code code;
        const char* said;
    };
    const Case cases[] = {
        {SQLITE_FULL, Code::DiskFull,
         "Журнал не открыт: диск, на котором лежит журнал '/home/t/journal.db', заполнен"},
        {SQLITE_NOTADB, Code::NotAJournal,
         "Журнал не открыт: файл '/home/t/journal.db' не является журналом сделок"},
        {SQLITE_CORRUPT_VTAB, Code::Damaged,
         "Журнал не открыт: файл журнала '/home/t/journal.db' повреждён"},
        {SQLITE_READONLY, Code::NotWritable,
         "Журнал не открыт: файл журнала '/home/t/journal.db' недоступен для записи"},
        {SQLITE_CANTOPEN, Code::NotWritable,
         "Журнал не открыт: файл журнала '/home/t/journal.db' недоступен для записи"},
        {SQLITE_PERM, Code::NotWritable,
         "Журнал не открыт: файл журнала '/home/t/journal.db' недоступен для записи"},
        {SQLITE_IOERR_WRITE, Code::Database,
         "Журнал не открыт: Ошибка чтения или записи диска с базой данных "
         "'/home/t/journal.db': ничего не изменено, проверьте диск"},
    };
    for (const Case& c : cases) {
        const JournalFault fault =
            journalFault("Журнал не открыт", nullptr, c.result, "/home/t/journal.db");
        // The result code is streamed so that a failing case shows which code it was.
        EXPECT_EQ(fault.code, c.code) << c.result;
        EXPECT_EQ(describe(fault), c.said);
    }
}

} // namespace
} // namespace pelorix
