/*
 * journalFault sorts an SQLite result code into the few faults the journal names in its own words,
 * and keeps the database's own account of the fault beside it. describe turns either kind into one
 * message. The message is the action, then the journal's reason with the file quoted. For
 * Code::Database it is the database fault's description instead.
 */
#include "journal/journal_fault.h"

#include "base/say.h"

#include <sqlite3.h>

namespace pelorix {

JournalFault journalFault(const char* action, sqlite3* db, int resultCode,
                          const std::filesystem::path& file) {
    using Code = JournalFault::Code;
    JournalFault fault{Code::Database, action, file, databaseFault(db, resultCode, file)};
    // Only the low byte is compared, which is where SQLite keeps the primary code of an extended
    // result code. An extended read-only or corruption code therefore still lands on NotWritable
    // or Damaged.
    switch (resultCode & 0xFF) {
    case SQLITE_FULL:
        fault.code = Code::DiskFull;
        break;
    case SQLITE_NOTADB:
        fault.code = Code::NotAJournal;
        break;
    case SQLITE_CORRUPT:
        fault.code = Code::Damaged;
        break;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        fault.code = Code::NotWritable;
        break;
    default:
        break;
    }
    return fault;
}

std::string describe(const JournalFault& fault) {
    using Code = JournalFault::Code;
    const char* reason = nullptr;
    switch (fault.code) {
    case Code::DiskFull:
        reason = SAY_NOOP("JournalStore", "диск, на котором лежит журнал %1, заполнен");
        break;
    case Code::NotAJournal:
        reason = SAY_NOOP("JournalStore", "файл %1 не является журналом сделок");
        break;
    case Code::Damaged:
        reason = SAY_NOOP("JournalStore", "файл журнала %1 повреждён");
        break;
    case Code::NotWritable:
        reason = SAY_NOOP("JournalStore", "файл журнала %1 недоступен для записи");
        break;
    case Code::Database:
        // Code::Database has no reason text of its own, so it returns here, and reason stays null
        // only on this path.
        return say("JournalStore", fault.action) + ": " + describe(fault.database);
    }
    return say("JournalStore", fault.action) + ": " +
           fill(say("JournalStore", reason), {"'" + fault.file.string() + "'"});
}

} // namespace pelorix
