// A damaged journal in one clear step: the user is told which file and why, and may set it
// aside and go on with an empty journal; the damaged file is kept, never deleted or written.
#include "base/app_error.h"
#include "base/system_reason.h"
#include "journal/journal_store.h"

#include <sqlite3.h>

namespace pelorix {

namespace {

// "journal-damaged.db", or the first free "journal-damaged-N.db": an earlier one is kept too.
std::filesystem::path freeDamagedName(const std::filesystem::path& folder) {
    std::filesystem::path name = folder / "journal-damaged.db";
    for (int n = 2; std::filesystem::exists(name); ++n)
        name = folder / ("journal-damaged-" + std::to_string(n) + ".db");
    return name;
}

} // namespace

void JournalStore::guarded(const std::function<void()>& action) {
    if (!closedBecause_.empty()) throw Refusal(closedBecause_);
    try {
        action();
        return;
    } catch (const JournalDamaged& damage) {
        sqlite3_close(db_);
        db_ = nullptr;
        const std::string question =
            damage.message() + ".\r\rОтложить повреждённый файл под именем journal-damaged.db " +
            "(он не будет удалён) и начать новый, пустой журнал? Отмена — журнал останется " +
            "закрытым до перезапуска программы.";
        if (!ask_ || !ask_(question)) {
            closedBecause_ = "Журнал сделок закрыт: файл '" + file().string() +
                             "' повреждён. Перезапустите программу, чтобы начать новый журнал.";
            throw Declined(closedBecause_);
        }
    }
    setAside();
    action();
}

void JournalStore::setAside() {
    const std::filesystem::path damaged = file();
    const std::filesystem::path kept = freeDamagedName(folder_);
    std::error_code error;
    std::filesystem::rename(damaged, kept, error);
    if (error)
        throw AppError("Повреждённый журнал '" + damaged.string() + "' не удалось отложить. " +
                       systemReason(error.value()));
    // What SQLite kept of an unfinished write belongs to the damaged file, not to the new one.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path companion = damaged;
        companion += side;
        std::filesystem::path keptCompanion = kept;
        keptCompanion += side;
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, keptCompanion, error);
    }
}

} // namespace pelorix
