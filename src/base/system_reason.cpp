/*
 * Maps an errno value to a sentence for the trader. Each known value, or each pair of related
 * values, has its own text through say, so a catalogue can translate it. Every other value becomes
 * a numbered sentence built with fill.
 */
#include "base/system_reason.h"
#include "base/say.h"

#include <cerrno>

namespace pelorix {

std::string systemReason(int error) {
    switch (error) {
    case ENOENT:
        return say("Base", "Такого файла или папки нет");
    case ENOTDIR:
        return say("Base", "Часть пути — не папка");
    case EISDIR:
        return say("Base", "Это папка, а не файл");
    case EACCES:
    // Both values get the same advice: check the rights on the file and on its folder.
    case EPERM:
        return say("Base", "Нет прав на доступ к файлу: проверьте права на него и на его папку");
    case ENOSPC:
    case EDQUOT:
        return say("Base", "На диске нет места: освободите место и повторите");
    case EROFS:
        return say("Base", "Диск доступен только для чтения");
    case EBUSY:
    case ETXTBSY:
        return say("Base", "Файл занят другой программой: закройте её и повторите");
    case EIO:
        return say("Base", "Ошибка чтения или записи диска: проверьте диск");
    case EFBIG:
        return say("Base", "Файл слишком велик");
    case ENAMETOOLONG:
        return say("Base", "Слишком длинное имя файла");
    case ELOOP:
        return say("Base", "Ссылки на файл образуют круг");
    case EMFILE:
    case ENFILE:
        return say("Base", "Открыто слишком много файлов: закройте лишние программы и повторите");
    case ENXIO:
    case ENODEV:
        return say("Base", "Это не обычный файл, а устройство");
    default:
        // An unlisted value such as 9999 fills %1 with "9999". The pattern goes through say before
        // fill, so a catalogue may move the number.
        return fill(say("Base", "Системная ошибка номер %1"), {std::to_string(error)});
    }
}

} // namespace pelorix
