#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace pelorix {

// What the reference database beside the program is worth at start, looked at once before the
// windows open their tables, so the user hears of a missing or damaged file in one box and not
// from every window and every later action.
struct DatabaseCheck {
    enum class Verdict {
        Usable,  // every table reads with every field the program uses
        Missing, // no file
        Locked,  // another program holds it
        Damaged  // no database, damaged pages, or a table or field the program needs is gone
    };
    Verdict verdict = Verdict::Usable;
    std::string detail;               // the data layer's message, for the box
    std::set<std::string> unreadable; // the tables that cannot be used (Damaged)
};
DatabaseCheck checkDatabase(const std::filesystem::path& programFolder);

// The name the damaged database is kept under: currency-damaged.mdb, or -2, -3… when taken.
std::filesystem::path keptDatabaseName(const std::filesystem::path& programFolder);

// Puts the shipped database in place of the one beside the program, which is kept under a new
// name (returned), never deleted. Throws AppError when the file cannot be moved aside or the new
// one cannot be built; the old file then stays where it was.
std::filesystem::path restoreShippedDatabase(const std::filesystem::path& programFolder);

// The start box's text and, for later actions, the plain words of what is wrong.
// Missing or damaged: why, what it costs, and the offer to put the shipped database back.
std::string databaseStartQuestion(const DatabaseCheck& check,
                                  const std::filesystem::path& programFolder);
std::string databaseUnavailableReason(DatabaseCheck::Verdict verdict);

} // namespace pelorix
