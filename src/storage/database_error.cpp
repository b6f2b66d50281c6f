#include "storage/database_error.h"

#include "base/app_error.h"

#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace pelorix {

namespace {

std::string quotedFile(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// SQLite names a missing table or column only in its English message ("no such column:
// spread"); the name is what tells the user which part of the file is gone.
std::string missingPart(sqlite3* db) {
    const std::string_view message = db ? sqlite3_errmsg(db) : "";
    for (const auto& [prefix, part] :
         {std::pair{"no such table: ", "таблицы"}, std::pair{"no such column: ", "столбца"}})
        if (message.starts_with(prefix))
            return std::string(part) + " «" + std::string(message.substr(std::strlen(prefix))) +
                   "»";
    // An insert says it its own way: "table entries has no column named targets".
    constexpr std::string_view named = " has no column named ";
    if (const auto at = message.find(named); message.starts_with("table ") && at != message.npos)
        return "столбца «" + std::string(message.substr(at + named.size())) + "»";
    return {};
}

} // namespace

bool isDamage(sqlite3* db, int resultCode) {
    const int primary = resultCode & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
           (primary == SQLITE_ERROR && !missingPart(db).empty());
}

std::string missingDatabase(const std::filesystem::path& file) {
    return "Файл базы данных " + quotedFile(file) + " не найден.";
}

std::string newerVersionText(const std::string& action, const std::filesystem::path& file) {
    return action + ": файл '" + file.string() +
           "' записан более новой версией программы; он оставлен как есть";
}

int openOwnDatabase(const std::filesystem::path& file, sqlite3*& db) {
    db = nullptr;
    // A named pipe, a device or a folder in its place is no database, and is never opened: the
    // first read of a pipe would wait for ever.
    struct stat seen {};
    if (::stat(file.c_str(), &seen) == 0 && !S_ISREG(seen.st_mode)) return SQLITE_NOTADB;
    const int rc =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) sqlite3_extended_result_codes(db, 1);
    return rc;
}

std::string notADatabase(const std::filesystem::path& file) {
    return "Файл " + quotedFile(file) +
           " — не база данных программы: он повреждён или заменён другим файлом.";
}

std::string databaseErrorText(sqlite3* db, int resultCode, const std::filesystem::path& file,
                              DatabaseStep step) {
    const std::string where = quotedFile(file);
    switch (resultCode & 0xFF) {
    case SQLITE_NOTADB:
        return notADatabase(file);
    case SQLITE_CORRUPT:
        return "База данных " + where + " повреждена";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        if (step == DatabaseStep::Opening)
            return "База данных " + where +
                   " занята другой программой: закройте её и запустите Pelorix снова, до тех "
                   "пор таблицы закрыты";
        return "База данных " + where +
               " занята другой программой: ничего не изменено, повторите позже";
    case SQLITE_FULL:
        return "На диске с базой данных " + where + " нет места: ничего не изменено";
    case SQLITE_READONLY:
        return "База данных " + where + " доступна только для чтения: ничего не изменено";
    case SQLITE_IOERR:
        return "Ошибка чтения или записи диска с базой данных " + where +
               ": ничего не изменено, проверьте диск";
    case SQLITE_CANTOPEN:
        return "Не удалось открыть базу данных " + where +
               ": проверьте, что файл и его папка на месте и доступны";
    case SQLITE_CONSTRAINT:
        return "База данных " + where + " не приняла изменение: его запрещает правило самого файла";
    case SQLITE_TOOBIG:
        return "Значение слишком велико для базы данных " + where;
    default:
        if (const std::string part = missingPart(db); !part.empty())
            return "В базе данных " + where + " нет " + part + ": файл изменён другой программой";
        return "Ошибка базы данных " + where + " (код SQLite " + std::to_string(resultCode) + ")";
    }
}

std::string lockedChangeText(const std::filesystem::path& file) {
    return "Изменение не сохранено: база данных " + quotedFile(file) +
           " занята другой программой. Закройте программу, которая держит этот файл открытым "
           "(например, вторую копию Pelorix или редактор баз данных). Пока файл занят, Pelorix "
           "его не ждёт и изменений не сохраняет; правка остаётся в окне, сохраните её, когда "
           "файл освободится";
}

std::string stillLockedText(const std::filesystem::path& file) {
    return "Изменение не сохранено: база данных " + quotedFile(file) +
           " всё ещё занята другой программой";
}

std::string damagedChangeText(const std::filesystem::path& file) {
    return "Изменение не сохранено: справочная база данных " + quotedFile(file) +
           " повреждена, и до перезапуска Pelorix ничего в неё не записывает, чтобы не испортить "
           "её сильнее. Запустите программу снова и согласитесь восстановить базу, поставляемую "
           "с программой: повреждённый файл останется рядом под другим именем";
}

std::string stillDamagedText() {
    return "Изменение не сохранено: справочная база данных повреждена";
}

void throwDatabaseError(sqlite3* db, int resultCode, const std::filesystem::path& file,
                        DatabaseStep step) {
    throw AppError(databaseErrorText(db, resultCode, file, step));
}

} // namespace pelorix
