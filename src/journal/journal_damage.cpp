// A damaged journal in one clear step: the user is told which file and why, and may set it
// aside and go on with an empty journal; the damaged file is kept, never deleted or written.
#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "journal/journal_store.h"
#include "storage/small_file.h"

#include <sqlite3.h>

namespace pelorix {

void JournalStore::guarded(const std::function<void()>& action) {
    if (!closedBecause_.empty()) throw Refusal(closedBecause_);
    try {
        action();
        return;
    } catch (const JournalDamaged& damage) {
        sqlite3_close(db_);
        db_ = nullptr;
        const bool otherVersion = dynamic_cast<const JournalOfOtherVersion*>(&damage) != nullptr;
        const std::string question =
            damage.message() + ".\r\r" +
            (otherVersion
                 ? say("JournalStore", "Отложить этот файл под именем journal-damaged.db (он не "
                                       "будет удалён) и начать новый, пустой журнал? Отмена — "
                                       "журнал останется закрытым до перезапуска программы.")
                 : say("JournalStore", "Отложить повреждённый файл под именем journal-damaged.db "
                                       "(он не будет удалён) и начать новый, пустой журнал? "
                                       "Отмена — журнал останется закрытым до перезапуска "
                                       "программы."));
        if (!ask_ || !ask_(question)) {
            // Asked once in a run: a journal of another version is not tried again either, so
            // no try leaves another copy of it.
            closedBecause_ =
                otherVersion
                    ? damage.message() + say("JournalStore", "; он оставлен как есть")
                    : fill(say("JournalStore", "Журнал сделок закрыт: файл '%1' повреждён. "
                                               "Перезапустите программу, чтобы начать новый "
                                               "журнал."),
                           {file().string()});
            throw Declined(closedBecause_);
        }
    }
    setAside();
    action();
}

void JournalStore::setAside() {
    const std::filesystem::path damaged = file();
    const std::filesystem::path kept = freeFileName(folder_, "journal-damaged.db");
    std::error_code error;
    std::filesystem::rename(damaged, kept, error);
    if (error)
        throw AppError(fill(say("JournalStore", "Повреждённый журнал '%1' не удалось отложить. %2"),
                            {damaged.string(), systemReason(error.value())}));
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
