// The journal window's broker statements: the import of a statement and the filter by account.
#include "base/say.h"
#include "journal/journal_window.h"

#include "exchange/instrument_store.h"
#include "settings/import_preview.h"
#include "statements/mapping_store.h"
#include "statements/statement_import_job.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace pelorix {

namespace {

// The program's clock as minutes east of UTC, now: the journal's times are on it.
int localOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace

void JournalWindow::accountsChanged() {
    std::set<std::string> accounts;
    for (const JournalEntry& e : table_.entries())
        if (!e.account.empty()) accounts.insert(e.account);
    std::vector<std::string> known(accounts.begin(), accounts.end());
    if (known == knownAccounts_) return;
    knownAccounts_ = std::move(known);
    std::vector<std::string> items{say("Journal", kAllAccounts)};
    items.insert(items.end(), knownAccounts_.begin(), knownAccounts_.end());
    accountBox.setItems(std::move(items));
    if (std::ranges::find(knownAccounts_, accountBox.text()) == knownAccounts_.end())
        accountBox.setText(say("Journal", kAllAccounts));
}

std::string JournalWindow::statementClick() {
    const auto file = env().dialogs.chooseCsv(say("Journal", "Импорт отчёта брокера"), false);
    if (file) importStatement(*file);
    // The preview tells what was written, once the trader has seen the trades and confirmed.
    return {};
}

void JournalWindow::importStatement(const std::filesystem::path& file) {
    // The fills are laid over the journal as it stands: read again if it changed.
    reload();
    StatementImportInputs inputs;
    inputs.journal = table_.entries();
    inputs.instrumentsFolder = env().dataFolder();
    SavedMappings saved = loadMappings(env().dataFolder());
    if (!saved.problem.empty()) statusLine.setText(saved.problem);
    inputs.mappings = std::move(saved.mappings);
    inputs.settings.localOffsetMinutes = localOffsetMinutes();
    inputs.settings.serverOffsetMinutes = store_.serverOffsets();
    inputs.decimalSeparator = env().decimalSeparator;
    preview_.start(statementImportJob(store_, file, std::move(inputs), askMapping,
                                      [this](const std::string& report) {
                                          reload();
                                          statusLine.setText(report);
                                          changes_.notify();
                                      }));
}

} // namespace pelorix
