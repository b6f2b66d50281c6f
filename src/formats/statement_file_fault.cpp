/*
 * Turns a statement file's fault into the sentence the user reads, and carries both in the
 * exception that refuses the file. sentenceOf picks the catalogue text for a code. describe
 * translates it with say, fills its placeholders from the fault's figures, and adds advice where a
 * shorter period helps. StatementFileRefused builds its message from that, and refuseStatementFile
 * throws it.
 */
#include "formats/statement_file_fault.h"

#include "base/numbers.h"
#include "base/say.h"

namespace pelorix {

namespace {

const char* sentenceOf(StatementFileFault::Code code) {
    using Code = StatementFileFault::Code;
    switch (code) {
    case Code::XlsxDamaged:
        return SAY_NOOP("Statements", "Файл не читается как книга XLSX: он повреждён, записан не "
                                      "до конца или это вовсе не XLSX");
    case Code::XlsxTooLarge:
        return SAY_NOOP("Statements", "Книга XLSX распаковывается больше чем в 200 МБ: такой файл "
                                      "не читается (отчёт брокера столько не занимает, файл "
                                      "повреждён или раздут нарочно)");
    case Code::XlsxTooLong:
        return SAY_NOOP("Statements",
                        "Лист книги XLSX длиннее 1 000 000 строк: такой файл не читается");
    case Code::HtmlTooManyRows:
        return SAY_NOOP("Statements", "В отчёте больше %1 строк");
    case Code::HtmlTooManyCells:
        return SAY_NOOP("Statements", "В таблицах отчёта больше %1 ячеек");
    case Code::HtmlTooLarge:
        return SAY_NOOP("Statements", "Отчёт в HTML занимает %1 МБ, а читается не больше %2 МБ");
    case Code::HtmlUnknownEncoding:
        return SAY_NOOP("Statements", "Кодировка отчёта не распознана: ожидались UTF-16 с меткой "
                                      "порядка байтов, UTF-8 или Windows-1251");
    case Code::HtmlCodePage:
        return SAY_NOOP("Statements",
                        "Отчёт записан в кодировке «%1»: читаются UTF-8, UTF-16 и Windows-1251");
    // HtmlNotParsed, like any value outside the enumeration, falls through to the sentence after
    // the switch.
    case Code::HtmlNotParsed:
        break;
    }
    return SAY_NOOP("Statements", "Отчёт не разобран как страница HTML");
}

} // namespace

std::string describe(const StatementFileFault& fault) {
    using Code = StatementFileFault::Code;
    const std::string sentence = say("Statements", sentenceOf(fault.code));
    // A page too big is read whole from a shorter period.
    const std::string advice = say("Statements", ": выгрузите отчёт за меньший период");
    switch (fault.code) {
    case Code::HtmlTooManyRows:
    case Code::HtmlTooManyCells:
        // One figure, the cap, grouped with commas for reading.
        return fill(sentence, {groupedNumber(fault.limit, ',')}) + advice;
    case Code::HtmlTooLarge:
        // Both figures are in whole megabytes: a size of 9 and a limit of 7 read "Отчёт в HTML
        // занимает 9 МБ, а читается не больше 7 МБ" before the advice.
        return fill(sentence, {std::to_string(fault.size), std::to_string(fault.limit)}) + advice;
    case Code::HtmlCodePage:
        // A declared encoding does not change with the period, so no advice follows.
        return fill(sentence, {fault.charset});
    case Code::XlsxDamaged:
    case Code::XlsxTooLarge:
    case Code::XlsxTooLong:
    case Code::HtmlUnknownEncoding:
    case Code::HtmlNotParsed:
        break;
    }
    return sentence;
}

// The base is built first, so describe reads the fault before it is moved into fault_.
StatementFileRefused::StatementFileRefused(StatementFileFault fault)
    : AppError(describe(fault)), fault_(std::move(fault)) {}

void refuseStatementFile(StatementFileFault fault) {
    throw StatementFileRefused(std::move(fault));
}

} // namespace pelorix
