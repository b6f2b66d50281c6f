#pragma once

#include "base/app_error.h"

#include <filesystem>
#include <string>

struct sqlite3;

namespace pelorix {

// Turns a failed SQLite call into what the user is told, worded for the situation he can act
// on: a file that is no database, a damaged one, one locked by another program, a full or
// read-only disk, a table or column missing, a rule of the file refusing the change. SQLite's own
// English never reaches him; `db` may be null.
//
// A lock met while a window opens its tables at start leaves them closed for the whole run, so
// it says to restart; one met while saving leaves the user's edit pending, to try again.
enum class DatabaseStep { Opening, Changing };

// What is wrong with a database file, and the figures its sentence names.
struct DatabaseFault {
    enum class Code {
        Missing,       // no file
        NotADatabase,  // an empty file, a text, a picture
        Damaged,       // damaged pages
        LockedAtStart, // another program holds it while the tables open
        Locked,        // another program holds it while a change is saved
        DiskFull,
        ReadOnly,
        DiskError,
        CannotOpen,
        RuleRefused, // a rule of the file itself refuses the change
        TooBig,
        MissingTable,
        MissingColumn,
        Other // any other SQLite result, named by its number
    };
    Code code = Code::Other;
    std::filesystem::path file;
    std::string part; // the missing table or column
    int resultCode = 0;
};

DatabaseFault databaseFault(sqlite3* db, int resultCode, const std::filesystem::path& file,
                            DatabaseStep step = DatabaseStep::Changing);
// The sentence the user reads, in the catalogue's language.
std::string describe(const DatabaseFault& fault);
// Another program holds the file: trying again later may succeed.
bool isLocked(const DatabaseFault& fault);

// The error a failed database call throws: its words for the box, its code for the program.
class DatabaseError : public AppError {
public:
    explicit DatabaseError(DatabaseFault fault);
    const DatabaseFault& fault() const noexcept { return fault_; }

private:
    DatabaseFault fault_;
};

// Why the call failed, as throwDatabaseError says it.
std::string databaseErrorText(sqlite3* db, int resultCode, const std::filesystem::path& file,
                              DatabaseStep step = DatabaseStep::Changing);
// Whether the failure means the file itself is damaged (no database, a damaged page, a table or
// a column gone), not that it was busy, full or refused.
bool isDamage(sqlite3* db, int resultCode);
// A database file that is not there.
std::string missingDatabase(const std::filesystem::path& file);
// A change of the reference database refused because another program holds the file: what to
// do, said once in a run; and the short word of a later refusal while the file stays locked.
std::string lockedChangeText(const std::filesystem::path& file);
std::string stillLockedText(const std::filesystem::path& file);
// A change refused because the file was found damaged in this run: why nothing more is written
// and what to do, said once; and the short word of a later refusal.
std::string damagedChangeText(const std::filesystem::path& file);
std::string stillDamagedText();
// Why a file of the program's own (the journal, the exchange's instruments) is left as it is:
// a newer version of the program wrote it.
std::string newerVersionText(const std::string& action, const std::filesystem::path& file);
// Opens such a file, creating it when it is missing, for one thread (SQLite need not lock the
// connection around every value read), with SQLite's extended result codes. `db` receives the
// handle even on failure, for the error's words; the caller closes it. A named pipe, a device or
// a folder in the file's place is SQLITE_NOTADB, never opened (no handle).
int openOwnDatabase(const std::filesystem::path& file, sqlite3*& db);
[[noreturn]] void throwDatabaseError(sqlite3* db, int resultCode, const std::filesystem::path& file,
                                     DatabaseStep step = DatabaseStep::Changing);

} // namespace pelorix
