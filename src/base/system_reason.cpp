#include "base/system_reason.h"

#include <cerrno>

namespace pelorix {

std::string systemReason(int error) {
    switch (error) {
    case ENOENT:
        return "Такого файла или папки нет";
    case ENOTDIR:
        return "Часть пути — не папка";
    case EISDIR:
        return "Это папка, а не файл";
    case EACCES:
    case EPERM:
        return "Нет прав на доступ к файлу: проверьте права на него и на его папку";
    case ENOSPC:
    case EDQUOT:
        return "На диске нет места: освободите место и повторите";
    case EROFS:
        return "Диск доступен только для чтения";
    case EBUSY:
    case ETXTBSY:
        return "Файл занят другой программой: закройте её и повторите";
    case EIO:
        return "Ошибка чтения или записи диска: проверьте диск";
    case EFBIG:
        return "Файл слишком велик";
    case ENAMETOOLONG:
        return "Слишком длинное имя файла";
    case ELOOP:
        return "Ссылки на файл образуют круг";
    case EMFILE:
    case ENFILE:
        return "Открыто слишком много файлов: закройте лишние программы и повторите";
    case ENXIO:
    case ENODEV:
        return "Это не обычный файл, а устройство";
    default:
        return "Системная ошибка номер " + std::to_string(error);
    }
}

} // namespace pelorix
