/*
 * Checks the reference database once at start and closes the tables it cannot serve.
 * checkDatabaseAtStart reports a lock in an error box, and for a missing or damaged file offers to
 * restore the shipped database, checking again after the restore; closeUnusableTables takes that
 * check and closes each inactive or unreadable table with the verdict's reason.
 */
#include "base/forex_instrument.h"
#include "storage/reference_database.h"
#include "ui/program.h"

namespace pelorix {

DatabaseCheck Program::checkDatabaseAtStart() {
    const std::filesystem::path& folder = env().dataFolder();
    DatabaseCheck check = checkDatabase(folder);
    switch (check.verdict) {
    case DatabaseCheck::Verdict::Usable:
        break;
    case DatabaseCheck::Verdict::Locked:
        // Its own words say what to do: close the other program, start again.
        env().dialogs.error(errorBoxText(check.detail), errorBoxTitle(env().programFileName));
        break;
    case DatabaseCheck::Verdict::Missing:
    case DatabaseCheck::Verdict::Damaged:
        // The folder is checked again only when the trader agrees and the restore's handler
        // succeeds; otherwise the first verdict is returned.
        if (env().dialogs.confirm(databaseStartQuestion(check, folder)) &&
            runHandler(env(), [&] { restoreShippedDatabase(folder); }))
            check = checkDatabase(folder);
        break;
    }
    return check;
}

void Program::closeUnusableTables(const DatabaseCheck& check) {
    const std::string reason = databaseUnavailableReason(check.verdict);
    const std::pair<TableHandle*, std::string_view> tables[] = {
        {&Form3.ADOTable1, kInstrumentTable},
        {&Form4.ADOTable1, kCurrencyTable},
        {&Form4.ADOTable2, kCommissionTable},
        {&Form5.ADOTable1, kCurrencyTable}};
    // Form4's and Form5's handles share kCurrencyTable, so one unreadable currency table closes
    // both.
    for (const auto& [handle, table] : tables)
        if (!handle->active() || check.unreadable.contains(std::string(table)))
            handle->closeUnavailable(reason);
}

} // namespace pelorix
