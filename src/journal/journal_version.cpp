// The journal's version: a journal of this program's opened as it is, an older one upgraded
// after one copy of it is kept, and one of any other version refused untouched, with the offer
// to set it aside and begin a new journal.
#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "journal/journal_schema.h"
#include "journal/journal_store.h"
#include "storage/small_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <vector>

namespace pelorix {

namespace {

constexpr const char* kNotOpened = SAY_NOOP("JournalStore", "Журнал не открыт");

std::string versionsText(int found) {
    return fill(say("JournalStore", "журнал версии %1, эта программа ведёт журнал версии %2"),
                {std::to_string(found), std::to_string(JournalStore::kSchemaVersion)});
}

// Whether the two files hold the same bytes (a copy made on an earlier try).
bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error)
        return false;
    const auto close = [](std::FILE* f) {
        if (f) std::fclose(f);
    };
    const std::unique_ptr<std::FILE, decltype(close)> left(std::fopen(a.c_str(), "rb"), close);
    const std::unique_ptr<std::FILE, decltype(close)> right(std::fopen(b.c_str(), "rb"), close);
    if (!left || !right) return false;
    std::vector<char> one(65536), other(65536);
    for (;;) {
        const std::size_t n = std::fread(one.data(), 1, one.size(), left.get());
        if (std::fread(other.data(), 1, other.size(), right.get()) != n) return false;
        if (n == 0) return true;
        if (std::memcmp(one.data(), other.data(), n) != 0) return false;
    }
}

} // namespace

void JournalStore::refuseOtherVersion(int version) const {
    // Nothing has been written: the program that wrote it finds its journal as it left it.
    throw JournalOfOtherVersion(
        fill(say("JournalStore", "%1: файл '%2' записан %3 (%4)"),
             {say("JournalStore", kNotOpened), file().string(),
              version > kSchemaVersion ? say("JournalStore", "более новой версией программы")
                                       : say("JournalStore", "неизвестной программой"),
              versionsText(version)}));
}

int JournalStore::storedVersion() {
    Statement q(db_, std::string_view("PRAGMA user_version"), failing(kNotOpened));
    q.step();
    return static_cast<int>(q.integer(0));
}

void JournalStore::createOrUpgrade() {
    // A commit returns only once the journal is on the disk.
    executeSql(db_, "PRAGMA synchronous = FULL", failing(kNotOpened));
    const int version = storedVersion();
    if (version < 0 || version > kSchemaVersion) refuseOtherVersion(version);
    if (version == kSchemaVersion) return;
    runTransaction(kNotOpened, [&] {
        // Another copy of the program may have brought it up to date while this one waited.
        const int found = storedVersion();
        if (found == kSchemaVersion) return;
        if (found == 0)
            executeSql(db_, journalSchemaSql(), upgrading(0));
        else
            migrateFrom(found);
        executeSql(db_, "PRAGMA user_version = " + std::to_string(kSchemaVersion),
                   failing(kNotOpened));
    });
}

DatabaseFailure JournalStore::upgrading(int version) {
    return [this, version](sqlite3*, int resultCode) {
        if ((resultCode & 0xFF) != SQLITE_ERROR) fail(kNotOpened, resultCode);
        // A table already there, a column missing or there twice: the file says it is of
        // `version` but is not what that version left.
        throw JournalOfOtherVersion(
            fill(say("JournalStore", "%1: файл '%2' помечен старой версией, но устроен иначе (%3)"),
                 {say("JournalStore", kNotOpened), file().string(), versionsText(version)}));
    };
}

void JournalStore::migrateFrom(int version) {
    if (version < 0 || version > kSchemaVersion) refuseOtherVersion(version);
    // Under the write lock taken and before the first change: the copy is the journal as the
    // older program left it.
    backUp(version);
    const DatabaseFailure failure = upgrading(version);
    const JournalFile journal{db_, failure, "'" + file().string() + "'"};
    for (const JournalMigration& step : journalMigrations())
        if (step.from >= version) step.apply(journal);
}

void JournalStore::backUp(int version) const {
    const std::string name = "journal-v" + std::to_string(version) + "-backup.db";
    // One copy of a version's journal however often its upgrade is tried: a copy of the same
    // bytes made by an earlier try is the copy. An earlier copy of other bytes is kept too.
    bool madeBefore = false;
    const std::filesystem::path copy =
        freeFileName(folder_, name, [&](const std::filesystem::path& taken) {
            return madeBefore = sameBytes(file(), taken);
        });
    if (madeBefore) return;
    std::error_code error;
    std::filesystem::copy_file(file(), copy, std::filesystem::copy_options::none, error);
    if (error) {
        std::filesystem::remove(copy, error);
        throw AppError(
            fill(say("JournalStore", "%1: копия журнала '%2' перед обновлением не "
                                     "сохранена (%3); журнал не изменён"),
                 {say("JournalStore", kNotOpened), copy.string(), systemReason(error.value())}));
    }
}

} // namespace pelorix
