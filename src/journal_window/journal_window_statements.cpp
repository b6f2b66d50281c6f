// The journal window's broker statements: the import of a statement and the filter by account.
#include "base/say.h"
#include "journal_window/journal_window.h"

#include "exchange/instrument_store.h"
#include "import/import_preview.h"
#include "statements/mapping_store.h"
#include "statements/server_clock.h"
#include "statements/statement_import_job.h"

#include <algorithm>
#include <ctime>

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
    std::vector<std::string> known = accountsIn(table_.entries());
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
    // The preview tells what was written, once the trader has seen the trades and confirmed;
    // what the import said on the way (a damaged mappings' file, a question left unanswered)
    // stays in the line.
    return statusLine.text();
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
    ServerClockAsk askClock;
    if (askText)
        askClock = [this](const std::filesystem::path& f, const std::string& account) {
            statusLine.run([&] { return askServerClock(f, account); });
        };
    preview_.start(statementImportJob(
        store_, file, std::move(inputs), askMapping,
        [this](const std::string& report) {
            reload();
            statusLine.setText(report);
            changes_.notify();
        },
        std::move(askClock)));
}

std::string JournalWindow::askServerClock(const std::filesystem::path& file,
                                          const std::string& account) {
    std::string typed = kUsualServerOffset;
    std::string problem;
    for (;;) {
        const auto answer = askText(serverClockQuestion(account, problem), typed);
        if (!answer) return serverClockUntold(account);
        const ServerOffsetAnswer offset = serverOffsetOf(*answer, env().decimalSeparator);
        if (offset.minutes) {
            store_.setServerOffset(account, *offset.minutes);
            importStatement(file);
            return statusLine.text();
        }
        typed = *answer;
        problem = offset.problem;
    }
}

} // namespace pelorix
