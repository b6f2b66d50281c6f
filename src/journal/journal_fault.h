#pragma once

#include "storage/database_error.h"

#include <filesystem>
#include <string>

namespace pelorix {

// Why the journal could not do what was asked (`action`, a constant said when shown: «Запись в
// журнал не сохранена»), as a code and the file it names. What the journal has no words of its
// own for is said as any database's fault.
struct JournalFault {
    enum class Code {
        DiskFull,
        NotAJournal, // the file is no database at all
        Damaged,     // damaged pages
        NotWritable, // read-only, cannot be opened, no permission
        Database     // anything else: `database` says it
    };
    Code code = Code::Database;
    const char* action = "";
    std::filesystem::path file;
    DatabaseFault database;
};

JournalFault journalFault(const char* action, sqlite3* db, int resultCode,
                          const std::filesystem::path& file);
std::string describe(const JournalFault& fault);

} // namespace pelorix
