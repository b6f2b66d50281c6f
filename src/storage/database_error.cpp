/*
 * Turns SQLite results into DatabaseFault values and user sentences. databaseFault first maps the
 * primary result code to a Code. Only for a result no case claims does findMissingPart read the
 * handle's English message for a missing table or column. describe fills the matching sentence
 * with the quoted file and either that part or the raw result number. DatabaseError carries both
 * the sentence and the fault, so catchers can test isLocked. openOwnDatabase turns on extended
 * result codes, which is why every code test masks to the low byte.
 */
#include "storage/database_error.h"

#include "base/say.h"

#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace pelorix {

namespace {

// Single quotes around the path's string, the form %1 takes in every sentence that names the file.
std::string quotedFile(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// SQLite names a missing table or column only in its English message ("no such column:
// spread"); the name is what tells the user which part of the file is gone.
void findMissingPart(sqlite3* db, DatabaseFault& fault) {
    // A null handle gives an empty message, which matches no prefix and leaves the fault as Other.
    const std::string_view message = db ? sqlite3_errmsg(db) : "";
    using Code = DatabaseFault::Code;
    for (const auto& [prefix, code] : {std::pair{"no such table: ", Code::MissingTable},
                                       std::pair{"no such column: ", Code::MissingColumn}})
        if (message.starts_with(prefix)) {
            fault.code = code;
            // part is everything after the prefix, up to the end of the message.
            fault.part = message.substr(std::strlen(prefix));
            return;
        }
    // An insert says it its own way: "table entries has no column named targets".
    constexpr std::string_view named = " has no column named ";
    // Both the "table " start and the phrase are required; part is what follows the phrase, so the
    // example gives "targets".
    if (const auto at = message.find(named); message.starts_with("table ") && at != message.npos) {
        fault.code = Code::MissingColumn;
        fault.part = message.substr(at + named.size());
    }
}

DatabaseFault::Code codeOf(int resultCode, DatabaseStep step) {
    using Code = DatabaseFault::Code;
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xFF is 10, SQLITE_IOERR, so it becomes DiskError.
    switch (resultCode & 0xFF) {
    case SQLITE_NOTADB:
        return Code::NotADatabase;
    case SQLITE_CORRUPT:
        return Code::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The step alone decides between the two lock sentences: Opening says to restart, Changing
        // says to try later.
        return step == DatabaseStep::Opening ? Code::LockedAtStart : Code::Locked;
    case SQLITE_FULL:
        return Code::DiskFull;
    case SQLITE_READONLY:
        return Code::ReadOnly;
    case SQLITE_IOERR:
        return Code::DiskError;
    case SQLITE_CANTOPEN:
        return Code::CannotOpen;
    case SQLITE_CONSTRAINT:
        return Code::RuleRefused;
    case SQLITE_TOOBIG:
        return Code::TooBig;
    default:
        return Code::Other;
    }
}

// Returns the untranslated sentence, and describe passes it through say. %1 is the quoted file and
// %2 the figure describe computes.
const char* sentenceOf(DatabaseFault::Code code) {
    using Code = DatabaseFault::Code;
    switch (code) {
    case Code::Missing:
        return SAY_NOOP("Database", "Файл базы данных %1 не найден.");
    case Code::NotADatabase:
        return SAY_NOOP("Database", "Файл %1 — не база данных программы: он повреждён или "
                                    "заменён другим файлом.");
    case Code::Damaged:
        return SAY_NOOP("Database", "База данных %1 повреждена");
    case Code::LockedAtStart:
        return SAY_NOOP("Database", "База данных %1 занята другой программой: закройте её и "
                                    "запустите Pelorix снова, до тех пор таблицы закрыты");
    case Code::Locked:
        return SAY_NOOP("Database", "База данных %1 занята другой программой: ничего не "
                                    "изменено, повторите позже");
    case Code::DiskFull:
        return SAY_NOOP("Database", "На диске с базой данных %1 нет места: ничего не изменено");
    case Code::ReadOnly:
        return SAY_NOOP("Database",
                        "База данных %1 доступна только для чтения: ничего не изменено");
    case Code::DiskError:
        return SAY_NOOP("Database", "Ошибка чтения или записи диска с базой данных %1: ничего "
                                    "не изменено, проверьте диск");
    case Code::CannotOpen:
        return SAY_NOOP("Database", "Не удалось открыть базу данных %1: проверьте, что файл и "
                                    "его папка на месте и доступны");
    case Code::RuleRefused:
        return SAY_NOOP("Database", "База данных %1 не приняла изменение: его запрещает правило "
                                    "самого файла");
    case Code::TooBig:
        return SAY_NOOP("Database", "Значение слишком велико для базы данных %1");
    case Code::MissingTable:
        return SAY_NOOP("Database",
                        "В базе данных %1 нет таблицы «%2»: файл изменён другой программой");
    case Code::MissingColumn:
        return SAY_NOOP("Database",
                        "В базе данных %1 нет столбца «%2»: файл изменён другой программой");
    case Code::Other:
        break;
    }
    // Other, and any value the switch does not return for, names the SQLite result number as %2.
    return SAY_NOOP("Database", "Ошибка базы данных %1 (код SQLite %2)");
}

} // namespace

DatabaseFault databaseFault(sqlite3* db, int resultCode, const std::filesystem::path& file,
                            DatabaseStep step) {
    // part starts empty and resultCode keeps the unmasked code, so an Other sentence shows the
    // extended number.
    DatabaseFault fault{codeOf(resultCode, step), file, {}, resultCode};
    // Only Other can become a missing table or column; a mapped code is never overridden by the
    // message.
    if (fault.code == DatabaseFault::Code::Other) findMissingPart(db, fault);
    return fault;
}

std::string describe(const DatabaseFault& fault) {
    // For Other the result number fills %2; for every other code the part does, which is empty
    // unless a table or column was found missing.
    const std::string figure =
        fault.code == DatabaseFault::Code::Other ? std::to_string(fault.resultCode) : fault.part;
    return fill(say("Database", sentenceOf(fault.code)), {quotedFile(fault.file), figure});
}

bool isLocked(const DatabaseFault& fault) {
    return fault.code == DatabaseFault::Code::Locked ||
           fault.code == DatabaseFault::Code::LockedAtStart;
}

DatabaseError::DatabaseError(DatabaseFault fault)
    : AppError(describe(fault)), fault_(std::move(fault)) {}

// Neither file nor step matters here, only the code. A missing table or column counts as damage
// only when the primary code is SQLITE_ERROR. A lock, a full disk or a refusal is never damage.
bool isDamage(sqlite3* db, int resultCode) {
    using Code = DatabaseFault::Code;
    const Code code = databaseFault(db, resultCode, {}).code;
    return code == Code::NotADatabase || code == Code::Damaged ||
           ((resultCode & 0xFF) == SQLITE_ERROR &&
            (code == Code::MissingTable || code == Code::MissingColumn));
}

// resultCode 0 and an empty part; the Missing sentence uses only the file.
std::string missingDatabase(const std::filesystem::path& file) {
    return describe({DatabaseFault::Code::Missing, file, {}, 0});
}

std::string newerVersionText(const std::string& action, const std::filesystem::path& file) {
    return fill(say("Database",
                    "%1: файл '%2' записан более новой версией программы; он оставлен как есть"),
                {action, file.string()});
}

int openOwnDatabase(const std::filesystem::path& file, sqlite3*& db) {
    // db is cleared first, so a non-regular entry returns with no handle for the caller to close.
    db = nullptr;
    // A named pipe, a device or a folder in its place is no database, and is never opened: the
    // first read of a pipe would wait for ever.
    struct stat seen {};
    // A failed stat, as for a missing file, stops nothing: the open below then creates the file.
    if (::stat(file.c_str(), &seen) == 0 && !S_ISREG(seen.st_mode)) return SQLITE_NOTADB;
    const int rc =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Extended codes are switched on only for an open handle; after a failed open, db may still
    // hold a handle that carries the error's message.
    if (rc == SQLITE_OK) sqlite3_extended_result_codes(db, 1);
    return rc;
}

std::string databaseErrorText(sqlite3* db, int resultCode, const std::filesystem::path& file,
                              DatabaseStep step) {
    return describe(databaseFault(db, resultCode, file, step));
}

std::string lockedChangeText(const std::filesystem::path& file) {
    return fill(say("Database",
                    "Изменение не сохранено: база данных %1 занята другой программой. Закройте "
                    "программу, которая держит этот файл открытым (например, вторую копию Pelorix "
                    "или редактор баз данных). Пока файл занят, Pelorix его не ждёт и изменений не "
                    "сохраняет; правка остаётся в окне, сохраните её, когда файл освободится"),
                {quotedFile(file)});
}

std::string stillLockedText(const std::filesystem::path& file) {
    return fill(
        say("Database", "Изменение не сохранено: база данных %1 всё ещё занята другой программой"),
        {quotedFile(file)});
}

std::string damagedChangeText(const std::filesystem::path& file) {
    return fill(say("Database",
                    "Изменение не сохранено: справочная база данных %1 повреждена, и до "
                    "перезапуска Pelorix ничего в неё не записывает, чтобы не испортить её "
                    "сильнее. Запустите программу снова и согласитесь восстановить базу, "
                    "поставляемую с программой: повреждённый файл останется рядом под другим "
                    "именем"),
                {quotedFile(file)});
}

std::string stillDamagedText() {
    return say("Database", "Изменение не сохранено: справочная база данных повреждена");
}

void throwDatabaseError(sqlite3* db, int resultCode, const std::filesystem::path& file,
                        DatabaseStep step) {
    throw DatabaseError(databaseFault(db, resultCode, file, step));
}

} // namespace pelorix
