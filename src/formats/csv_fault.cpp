/*
 * Turns a CsvFault into the sentence the user reads. sentenceOf picks the untranslated sentence
 * for the code, and describe passes it through say and fills %1 with the quoted path and %2 with
 * the figure. refuseCsv throws the result as an AppError. cellCountReason and tooLongCellReason
 * give the short per-line reasons that go into refusalReport.
 */
#include "formats/csv_fault.h"

#include "base/app_error.h"
#include "base/say.h"

namespace pelorix {

namespace {

const char* sentenceOf(CsvFault::Code code) {
    using Code = CsvFault::Code;
    switch (code) {
    case Code::UnknownEncoding:
        return SAY_NOOP("Csv",
                        "Кодировка файла не распознана: сохраните его в UTF-8 или Windows-1251");
    case Code::BadUtf8:
        return SAY_NOOP("Csv", "Файл помечен как UTF-8, но содержит байты вне этой кодировки");
    case Code::UnclosedQuote:
        return SAY_NOOP("Csv", "Файл обрывается внутри ячейки в кавычках, начатой в строке %2: "
                               "он, видимо, записан не до конца");
    case Code::Missing:
        return SAY_NOOP("Csv", "Не удалось прочитать файл %1: такого файла нет.");
    case Code::NotAFile:
        return SAY_NOOP("Csv", "Не удалось прочитать файл %1: на месте файла — %2.");
    case Code::TooLarge:
        return SAY_NOOP("Csv", "Файл %1 больше 64 МБ: это не похоже на таблицу, он не загружен.");
    case Code::NoReadRight:
        return SAY_NOOP("Csv", "Не удалось прочитать файл %1: нет прав на чтение.");
    case Code::Unreadable:
        return SAY_NOOP("Csv", "Не удалось прочитать файл %1: %2.");
    // NotWritten takes the final return, as does any value outside the enum.
    case Code::NotWritten:
        break;
    }
    return SAY_NOOP("Csv", "Не удалось записать файл %1. %2. Файл не изменён.");
}

} // namespace

std::string cellCountReason(std::size_t cells, std::size_t columns) {
    return fill(say("Csv", "столбцов %1 вместо %2"),
                {std::to_string(cells), std::to_string(columns)});
}

std::string tooLongCellReason() {
    return say("Csv", "слишком длинное значение");
}

// Faults raised by readCsv carry no file, and their sentences hold no %1.
std::string describe(const CsvFault& fault) {
    return fill(say("Csv", sentenceOf(fault.code)),
                {"\"" + fault.file.string() + "\"", fault.figure});
}

void refuseCsv(CsvFault fault) {
    throw AppError(describe(fault));
}

} // namespace pelorix
