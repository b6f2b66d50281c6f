#include "journal/journal_import.h"

#include "base/seams.h"
#include "journal/journal_csv.h"
#include "settings/csv_flow.h"

#include <set>

namespace pelorix {

bool importJournal(JournalStore& store, Dialogs& dialogs, std::string_view bytes, char sep) {
    JournalImport file = readJournalCsv(bytes, sep);
    // An entry the journal already holds, field for field (a file imported twice, an export
    // read back), is not added again.
    std::set<std::string> held;
    for (const JournalEntry& e : store.entries())
        held.insert(journalCsv({e}, sep));
    const auto before = file.accepted.size();
    std::erase_if(file.accepted,
                  [&](const JournalEntry& e) { return held.contains(journalCsv({e}, sep)); });
    const auto alreadyHeld = before - file.accepted.size();
    std::string report = refusedLinesReport(file.refused);
    if (alreadyHeld > 0)
        report += "Уже есть в журнале и пропущено записей: " + std::to_string(alreadyHeld) + "\r";
    if (file.accepted.empty()) {
        dialogs.information(report + "В файле нет записей, которые можно добавить в журнал.");
        return false;
    }
    if (!dialogs.confirm(report + "Будет добавлено записей в журнал: " +
                         std::to_string(file.accepted.size()) + ". Записать?"))
        return false;
    store.addAll(file.accepted);
    return true;
}

} // namespace pelorix
