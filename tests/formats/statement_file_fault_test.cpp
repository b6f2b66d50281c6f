#include "formats/statement_file_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace pelorix {
namespace {

// A statement's workbook or page refused whole, in the words the trader has always read: the
// caps grouped, a page too big told its size, and the period advice after what a shorter
// statement would avoid.
TEST(StatementFileFault, EachFileRefusedIsSaidAsBefore) {
    using Code = StatementFileFault::Code;
    struct Case {
        StatementFileFault fault;
        std::string said;
    };
    const Case cases[] = {
        {{Code::XlsxDamaged},
         "Файл не читается как книга XLSX: он повреждён, записан не до конца или это вовсе не "
         "XLSX"},
        {{Code::XlsxTooLarge},
         "Книга XLSX распаковывается больше чем в 200 МБ: такой файл не читается (отчёт брокера "
         "столько не занимает, файл повреждён или раздут нарочно)"},
        {{Code::XlsxTooLong}, "Лист книги XLSX длиннее 1 000 000 строк: такой файл не читается"},
        {{Code::HtmlTooManyRows, 1000000},
         "В отчёте больше 1\u00a0000\u00a0000 строк: выгрузите отчёт за меньший период"},
        {{Code::HtmlTooManyCells, 20000000},
         "В таблицах отчёта больше 20\u00a0000\u00a0000 ячеек: выгрузите отчёт за меньший период"},
        {{Code::HtmlTooLarge, 7, 8},
         "Отчёт в HTML занимает 8 МБ, а читается не больше 7 МБ: выгрузите отчёт за меньший "
         "период"},
        {{Code::HtmlUnknownEncoding},
         "Кодировка отчёта не распознана: ожидались UTF-16 с меткой порядка байтов, UTF-8 или "
         "Windows-1251"},
        {{Code::HtmlCodePage, 0, 0, "koi8-r"},
         "Отчёт записан в кодировке «koi8-r»: читаются UTF-8, UTF-16 и Windows-1251"},
        {{Code::HtmlNotParsed}, "Отчёт не разобран как страница HTML"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.fault), c.said);
}

} // namespace
} // namespace pelorix
