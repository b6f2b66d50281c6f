/*
 * Judges the reference database at start and offers a way back from a bad one. checkDatabase opens
 * the file through a Connection and reads every listed field of every listed table to the last
 * row. It sorts any AppError into Missing, Locked or Damaged and names the tables that cannot be
 * used. databaseStartQuestion and databaseUnavailableReason turn that verdict into the user's
 * words. restoreShippedDatabase builds a fresh database from the shipped SQL beside the old file,
 * moves the old one aside under keptDatabaseName, and only then renames the fresh one into place.
 */
#include "storage/database_check.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "storage/connection.h"
#include "storage/database_error.h"
#include "storage/reference_database.h"
#include "storage/shipped_database.h"
#include "storage/small_file.h"
#include "storage/statement.h"

#include <sqlite3.h>
#include <string_view>
#include <vector>

namespace pelorix {

namespace {

// The select checkDatabase runs for one table names only these fields, so a dropped field fails
// the read while any further columns in the file do not matter.
struct TableFields {
    std::string_view table;
    std::vector<std::string_view> fields;
};

// Every table with every field some window reads.
const TableFields kTables[] = {
    {kInstrumentTable, {"currency", "Price_step", "spread", "type"}},
    {kCurrencyTable, {"currency"}},
    {kCommissionTable, {"combrspot", "combrfut", "comstockspot", "comstockfut"}}};

// What keeps a table from being read as the windows will read it: the data layer's message,
// and whether another program holding the file is all that is wrong.
struct TableProblem {
    std::string text;
    bool locked = false;
};

// Any AppError gives its message, but only a DatabaseError whose fault isLocked reports locked, so
// every other AppError is treated as damage where this result is used.
TableProblem problemOf(const AppError& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    return {error.message(), database && isLocked(database->fault())};
}

// Joins each quoted field with ", ", so three fields become a, b, c. It then steps through every
// row, so damaged pages anywhere in the table show up here rather than in a window. Empty text
// means the table was read in full.
TableProblem tableProblem(const Connection& connection, const TableFields& t) {
    std::string names;
    for (std::string_view field : t.fields)
        names += (names.empty() ? "" : ", ") + quoteIdentifier(field);
    try {
        Statement select(connection.db(), "SELECT " + names + " FROM " + quoteIdentifier(t.table),
                         connection.file());
        while (select.step()) {
        }
    } catch (const AppError& e) {
        return problemOf(e);
    }
    return {};
}

} // namespace

// The checks run in order: whether the file exists, then the open, then each table. A missing file
// or a failed open marks all three tables unreadable.
DatabaseCheck checkDatabase(const std::filesystem::path& programFolder) {
    Connection connection("ADOConnection1", Connection::kOpenBusyTimeout);
    connection.setProgramFolder(programFolder);
    DatabaseCheck check;
    // Used on each early return, when no table can be relied on.
    const auto allUnreadable = [&] {
        for (const TableFields& t : kTables)
            check.unreadable.insert(std::string(t.table));
    };
    std::error_code ec;
    if (!std::filesystem::exists(connection.file(), ec)) {
        check.verdict = DatabaseCheck::Verdict::Missing;
        check.detail = missingDatabase(connection.file());
        allUnreadable();
        return check;
    }
    try {
        connection.open();
    } catch (const AppError& e) {
        const TableProblem problem = problemOf(e);
        // A lock met while opening gives Locked; every other failure to open gives Damaged.
        check.verdict =
            problem.locked ? DatabaseCheck::Verdict::Locked : DatabaseCheck::Verdict::Damaged;
        check.detail = problem.text;
        allUnreadable();
        return check;
    }
    for (const TableFields& t : kTables)
        if (TableProblem problem = tableProblem(connection, t); !problem.text.empty()) {
            if (problem.locked) {
                check.verdict = DatabaseCheck::Verdict::Locked;
                check.detail = problem.text;
                allUnreadable();
                return check;
            }
            check.verdict = DatabaseCheck::Verdict::Damaged;
            if (check.detail.empty()) check.detail = problem.text;
            check.unreadable.insert(std::string(t.table));
        }
    return check;
}

std::filesystem::path keptDatabaseName(const std::filesystem::path& programFolder) {
    return freeFileName(programFolder, "currency-damaged.mdb");
}

// probe is used only for file(), the path a connection would use, which is what gets moved aside;
// the new database always lands under the exact kDatabaseFileName name.
std::filesystem::path restoreShippedDatabase(const std::filesystem::path& programFolder) {
    Connection probe("ADOConnection1");
    probe.setProgramFolder(programFolder);
    const std::filesystem::path file = probe.file();
    const std::filesystem::path target = programFolder / std::string(kDatabaseFileName);

    // Built beside it first, so a failure leaves everything as it was.
    const std::filesystem::path fresh = programFolder / ".currency.mdb.restoring";
    // Clears whatever an earlier interrupted restore left, so the shipped SQL runs into an empty
    // file.
    std::filesystem::remove(fresh);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, std::string(shippedDatabaseText()).c_str(), nullptr, nullptr, &error);
    // Worded while the handle is still open, since the wording may read the handle's message; the
    // exec's own error string is only freed.
    const std::string detail = databaseErrorText(db, rc, fresh);
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        std::filesystem::remove(fresh);
        throw AppError(
            fill(say("Database", "Не удалось восстановить справочную базу данных: %1"), {detail}));
    }

    std::error_code ec;
    std::filesystem::path kept;
    // symlink_status also sees a dangling link or other non-regular entry, so whatever holds the
    // name is moved aside rather than overwritten. When nothing is there, kept stays empty and is
    // returned that way.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        kept = keptDatabaseName(programFolder);
        std::filesystem::rename(file, kept, ec);
        if (ec) {
            std::filesystem::remove(fresh);
            throw AppError(fill(say("Database", "Не удалось переименовать файл \"%1\". %2"),
                                {file.string(), systemReason(ec.value())}));
        }
    }
    std::filesystem::rename(fresh, target, ec);
    if (ec)
        throw AppError(fill(say("Database", "Не удалось восстановить справочную базу данных. %1"),
                            {systemReason(ec.value())}));
    return kept;
}

// Missing puts the data layer's not-found sentence first. Every other verdict gets the damaged
// wording, with %2 the consequence and %3 the name the old file would be kept under at the time of
// asking.
std::string databaseStartQuestion(const DatabaseCheck& check,
                                  const std::filesystem::path& programFolder) {
    const std::string consequence =
        "\r\r" +
        say("Database", "Без неё не работают справочник Forex, валюты расчёта и комиссии. ");
    if (check.verdict == DatabaseCheck::Verdict::Missing)
        return check.detail + consequence +
               say("Database", "Создать справочную базу данных, поставляемую с программой?");
    return fill(say("Database",
                    "Справочная база данных повреждена и не может быть использована: %1%2"
                    "Восстановить базу данных, поставляемую с программой? Прежний файл останется "
                    "в папке программы под именем %3; внесённые в него инструменты, валюты и "
                    "комиссии нужно будет ввести заново."),
                {check.detail, consequence, keptDatabaseName(programFolder).filename().string()});
}

// Damaged and Usable both reach the damaged sentence after the switch; listing every enumerator
// lets the compiler flag a new one.
std::string databaseUnavailableReason(DatabaseCheck::Verdict verdict) {
    switch (verdict) {
    case DatabaseCheck::Verdict::Locked:
        return say("Database", "Справочная база данных currency.mdb занята другой программой. "
                               "Закройте ту программу и запустите Pelorix снова");
    case DatabaseCheck::Verdict::Missing:
        return say("Database", "Справочная база данных currency.mdb не найдена. Запустите "
                               "Pelorix снова, чтобы восстановить её");
    case DatabaseCheck::Verdict::Damaged:
    case DatabaseCheck::Verdict::Usable:
        break;
    }
    return say("Database", "Справочная база данных currency.mdb повреждена. Запустите Pelorix "
                           "снова, чтобы восстановить её");
}

} // namespace pelorix
