/*
 * Checks that describe turns each CsvFault, made of a code, a file name and a detail, into the
 * message the user reads, with the name in quotes inside the sentence.
 */
#include "formats/csv_fault.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// Each reason a table file is not read or written, in the words the user has always read.
TEST(CsvFault, EachCodeIsSaidAsBefore) {
    using Code = CsvFault::Code;
    struct Case {
        CsvFault fault;
        const char* said;
    };
    // The third field holds what the code needs: the line a quoted cell began on, what stands
    // where the file should be, or the system's error text. For example, {UnclosedQuote, {}, "12"}
    // puts 12 into the message as the line number.
    const Case cases[] = {
        {{Code::UnknownEncoding, {}, {}},
         "Кодировка файла не распознана: сохраните его в UTF-8 или Windows-1251"},
        {{Code::BadUtf8, {}, {}}, "Файл помечен как UTF-8, но содержит байты вне этой кодировки"},
        {{Code::UnclosedQuote, {}, "12"},
         "Файл обрывается внутри ячейки в кавычках, начатой в строке 12: он, видимо, записан не "
         "до конца"},
        {{Code::Missing, "a.csv", {}}, "Не удалось прочитать файл \"a.csv\": такого файла нет."},
        {{Code::NotAFile, "a.csv", "папка"},
         "Не удалось прочитать файл \"a.csv\": на месте файла — папка."},
        {{Code::TooLarge, "a.csv", {}},
         "Файл \"a.csv\" больше 64 МБ: это не похоже на таблицу, он не загружен."},
        {{Code::NoReadRight, "a.csv", {}},
         "Не удалось прочитать файл \"a.csv\": нет прав на чтение."},
        {{Code::Unreadable, "a.csv", "Ошибка ввода-вывода"},
         "Не удалось прочитать файл \"a.csv\": Ошибка ввода-вывода."},
        {{Code::NotWritten, "a.csv", "Нет места на устройстве"},
         "Не удалось записать файл \"a.csv\". Нет места на устройстве. Файл не изменён."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.fault), c.said);
}

} // namespace
} // namespace pelorix
