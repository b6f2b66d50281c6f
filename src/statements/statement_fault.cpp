/*
 * Turns a StatementFault into the sentence the user reads, and throws it as one of two exceptions.
 * describe finds the fault's code in kSentences, draws up to three figures from the fault through
 * shown (each entry's Shown kinds say which member is used and how), and fills the translated
 * template's %1, %2 and %3 with them. The three QUIK "lacks" codes are then set inside an outer
 * sentence. The table is constant, and nothing here keeps mutable state between calls.
 */
#include "statements/statement_fault.h"

#include "base/say.h"
#include "base/text.h"
#include "journal/journal_store.h"
#include "statements/mapped_fields.h"
#include "statements/server_clock.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace pelorix {

namespace {

using Code = StatementFault::Code;

// How a figure of the fault stands in its sentence.
enum class Shown : unsigned char {
    // None must stay the first enumerator, with value zero. Entries written with {} or with fewer
    // than three figures get None in the rest, and None shows as empty text.
    None,     // the sentence has no more figures
    Column,   // the column's title as it is
    Field,    // the mapped field's name in the catalogue's language
    Value,    // the text as it is: a reason
    Short,    // the cell's text, cut short
    Quoted,   // the cell's text, cut short, in «»
    Name,     // as it is
    File,     // in double quotes
    Account,  // the account, or the words for one without a number
    Line,     // the line's number
    NotSaved, // the journal's words for an entry not written
};

// One catalogue entry: the code it answers, the context handed to say, the untranslated Russian
// template, and how each of %1..%3 is drawn from the fault.
struct Sentence {
    Code code;
    const char* context;
    const char* russian;
    std::array<Shown, 3> figures;
};

// describe passes these stored contexts to say together with the template. Each entry's context
// here and the one in its SAY_NOOP are therefore written alike.
constexpr const char* kS = "Statements";
constexpr const char* kClock = "ServerClock";
using enum Shown;

// clang-format off
constexpr Sentence kSentences[] = {
    {Code::ModuleMissing, kS, SAY_NOOP("Statements", "Отчёт брокера не прочитан: в папке программы нет "
        "модуля чтения отчётов (modules/pelorix_statements.so), программа установлена не полностью"), {}},
    {Code::FileMissing, kS, SAY_NOOP("Statements",
        "Отчёт брокера не прочитан: файла %1 нет или он недоступен"), {File}},
    {Code::FileTooLarge, kS, SAY_NOOP("Statements",
        "Отчёт брокера не прочитан: файл %1 больше 200 МБ"), {File}},
    {Code::FileUnreadable, kS, SAY_NOOP("Statements",
        "Отчёт брокера не прочитан: файл %1 не читается"), {File}},
    {Code::NotAStatement, kS, SAY_NOOP("Statements", "Файл не похож на отчёт брокера: ожидались "
        "«Отчёт по всем сделкам клиента» QUIK, отчёт MetaTrader 5 (History → Report) или отчёт "
        "MetaTrader 4 (Statement)"), {}},
    {Code::NotAStatementBook, kS, SAY_NOOP("Statements", "Книга XLSX не похожа на отчёт брокера: "
        "ожидался отчёт Т-Банка («Тинькофф» в заголовке, раздел «1.1 Информация о совершенных и "
        "исполненных сделках…») или отчёт MetaTrader 5 (раздел «Deals» или «Сделки»)"), {}},
    {Code::NotATable, kS, SAY_NOOP("Statements", "Файл не распознан: ожидался отчёт брокера (XLSX, "
        "HTML) или таблица сделок (CSV, TSV) со строкой заголовков, где столбцы разделены "
        "табуляцией, «;» или «,»"), {}},
    {Code::EmptyTable, kS, SAY_NOOP("Statements",
        "Файл пуст: в нём нет строки заголовков таблицы"), {}},
    {Code::ColumnsNotMapped, kS, SAY_NOOP("Statements",
        "Столбцы этого файла не сопоставлены с полями сделки"), {}},
    {Code::MappingLacksField, kS, SAY_NOOP("Statements",
        "В сопоставлении «%1» не выбран столбец для поля «%2»"), {Name, Field}},
    {Code::TableLacksColumn, kS, SAY_NOOP("Statements",
        "В файле нет столбца «%1» (поле «%2» сопоставления «%3»)"), {Short, Field, Name}},
    {Code::TBankLacksColumn, kS, SAY_NOOP("Statements", "В отчёте Т-Банка в разделе %1 нет столбца "
        "«%2»: отчёт такого вида не читается"), {Name, Column}},
    {Code::TBankNoTitles, kS, SAY_NOOP("Statements", "В отчёте Т-Банка в разделе %1 не найдена "
        "строка заголовков таблицы (со столбцом «Номер сделки»): отчёт такого вида не читается"),
        {Name}},
    {Code::TBankNoSection, kS, SAY_NOOP("Statements", "В отчёте Т-Банка не найден раздел «1.1 "
        "Информация о совершенных и исполненных сделках на конец отчетного периода»: отчёт такого "
        "вида не читается"), {}},
    {Code::Mt5LacksColumn, kS, SAY_NOOP("Statements", "В отчёте MetaTrader 5 в разделе «Deals» нет "
        "столбца «%1»: отчёт такого вида не читается"), {Column}},
    {Code::Mt5NoDeals, kS, SAY_NOOP("Statements", "В отчёте MetaTrader 5 после заголовка «Deals» не "
        "найдена таблица сделок: отчёт такого вида не читается"), {}},
    {Code::Mt4OpenLacksColumn, kS, SAY_NOOP("Statements",
        "В открытых сделках отчёта MetaTrader 4 нет столбца «%1»"), {Column}},
    {Code::Mt4ClosedLacksColumn, kS, SAY_NOOP("Statements",
        "В закрытых сделках отчёта MetaTrader 4 нет столбца «%1»"), {Column}},
    {Code::Mt4NoClosePrice, kS, SAY_NOOP("Statements", "В закрытых сделках отчёта MetaTrader 4 нет "
        "столбца «Price» (цены закрытия) после «Close Time»"), {}},
    // What QUIK's report lacks, said inside «В отчёте QUIK нет %1».
    {Code::QuikLacksColumn, kS, SAY_NOOP("Statements", "столбца «%1»"), {Column}},
    {Code::QuikLacksFees, kS, SAY_NOOP("Statements", "ни столбца «Суммарная комиссия ТС», ни "
        "столбцов «Комиссия за ИТС», «Комиссия за организацию торговли» и «Клиринговая комиссия»"),
        {}},
    {Code::QuikLacksQuantity, kS, SAY_NOOP("Statements",
        "столбца «Кол-во» (или «Кол-во ЦБ»)"), {}},
    {Code::NotANumber, kS, SAY_NOOP("Statements", "«%1» «%2» — не число"), {Column, Short}},
    {Code::NotStated, kS, SAY_NOOP("Statements", "Не указано: «%1»"), {Column}},
    {Code::FieldNotANumber, kS, SAY_NOOP("Statements", "«%1» «%2» — не число"), {Field, Short}},
    {Code::FieldNotStated, kS, SAY_NOOP("Statements", "Не указано: «%1»"), {Field}},
    {Code::NoTradeNumber, kS, SAY_NOOP("Statements", "Не указан номер сделки"), {}},
    {Code::NoInstrument, kS, SAY_NOOP("Statements", "Не указан инструмент"), {}},
    {Code::NoQuantity, kS, SAY_NOOP("Statements", "Количество должно быть больше нуля"), {}},
    {Code::SideUnread, kS, SAY_NOOP("Statements",
        "Направление «%1» — не покупка и не продажа"), {Short}},
    {Code::MomentUnread, kS, SAY_NOOP("Statements",
        "Дата и время сделки «%1» не читаются"), {Short}},
    {Code::TBankSideUnread, kS, SAY_NOOP("Statements",
        "Вид сделки «%1» — не покупка и не продажа"), {Short}},
    {Code::NoAssetCode, kS, SAY_NOOP("Statements", "Не указан код актива"), {}},
    {Code::Mt5TypeUnread, kS, SAY_NOOP("Statements",
        "Тип сделки «%1» — не buy и не sell"), {Short}},
    {Code::Mt5NoDealNumber, kS, SAY_NOOP("Statements", "Не указан номер сделки (Deal)"), {}},
    {Code::Mt5TimeUnread, kS, SAY_NOOP("Statements", "Время сделки «%1» не читается"), {Short}},
    {Code::Mt5NoSymbol, kS, SAY_NOOP("Statements", "Не указан символ (Symbol)"), {}},
    {Code::Mt5VolumeUnread, kS, SAY_NOOP("Statements",
        "Объём «%1» — не число больше нуля"), {Short}},
    {Code::Mt5PriceUnread, kS, SAY_NOOP("Statements", "Цена «%1» — не число"), {Short}},
    {Code::Mt4MoneyUnread, kS, SAY_NOOP("Statements", "«%1» %2 — не число"), {Column, Quoted}},
    {Code::Mt4TypeUnread, kS, SAY_NOOP("Statements",
        "Тип сделки %1 не читается: ожидались buy или sell"), {Quoted}},
    {Code::Mt4OpenTimeUnread, kS, SAY_NOOP("Statements",
        "Время открытия %1 не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ"), {Quoted}},
    {Code::Mt4NoItem, kS, SAY_NOOP("Statements", "Не указан инструмент (Item)"), {}},
    {Code::Mt4SizeUnread, kS, SAY_NOOP("Statements",
        "Объём %1 — не число больше нуля"), {Quoted}},
    {Code::Mt4OpenPriceUnread, kS, SAY_NOOP("Statements",
        "Цена открытия %1 — не число"), {Quoted}},
    {Code::Mt4CloseTimeUnread, kS, SAY_NOOP("Statements",
        "Время закрытия %1 не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ"), {Quoted}},
    {Code::Mt4ClosePriceUnread, kS, SAY_NOOP("Statements",
        "Цена закрытия %1 — не число"), {Quoted}},
    {Code::QuikTimeUnread, kS, SAY_NOOP("Statements",
        "Время сделки %1 не читается: ожидались ДД.ММ.ГГГГ ЧЧ:ММ:СС"), {Quoted}},
    {Code::QuikNoInstrument, kS, SAY_NOOP("Statements", "Не указан код инструмента"), {}},
    {Code::QuikSideUnread, kS, SAY_NOOP("Statements",
        "Направление %1 не читается: ожидались «Купля» или «Продажа»"), {Quoted}},
    {Code::QuikQuantityUnread, kS, SAY_NOOP("Statements",
        "Количество %1 — не число больше нуля"), {Quoted}},
    {Code::QuikPriceUnread, kS, SAY_NOOP("Statements", "Цена %1 — не число"), {Quoted}},
    {Code::QuikFeeUnread, kS, SAY_NOOP("Statements", "Комиссия %1 — не число"), {Quoted}},
    {Code::FillWithoutNumber, kS, SAY_NOOP("Statements", "нет номера сделки"), {}},
    {Code::FillWithoutInstrument, kS, SAY_NOOP("Statements", "нет инструмента"), {}},
    {Code::FillTimeUnread, kS, SAY_NOOP("Statements", "время сделки не прочитано"), {}},
    {Code::FillPriceNotPositive, kS, SAY_NOOP("Statements", "цена не больше нуля"), {}},
    {Code::FillQuantityNotPositive, kS, SAY_NOOP("Statements", "количество не больше нуля"), {}},
    {Code::FillFeeUnread, kS, SAY_NOOP("Statements", "комиссия не прочитана"), {}},
    {Code::PairWithoutDollar, kS, SAY_NOOP("Statements",
        "пара без доллара: её результат в долларах не посчитать"), {}},
    {Code::NoStepPrice, kS, SAY_NOOP("Statements",
        "у контракта %1 нет стоимости шага цены"), {Name}},
    {Code::UnknownInstrument, kS, SAY_NOOP("Statements", "инструмент %1 не известен программе: "
        "получите инструменты с биржи или задайте его лот и шаг цены"), {Name}},
    {Code::FillRemoved, kS, SAY_NOOP("Statements",
        "%1: запись сделки удалена из журнала, пока отчёт проверялся"), {NotSaved}},
    {Code::ServerClockUnknown, kClock, SAY_NOOP("ServerClock", "Не задано, на сколько часов часы "
        "сервера MetaTrader счёта %1 отличаются от UTC"), {Account}},
    {Code::ServerClockUntold, kClock, SAY_NOOP("ServerClock", "Отчёт не импортирован: не задано, на "
        "сколько часов часы сервера счёта %1 отличаются от UTC."), {Account}},
    {Code::NotAnOffset, kClock, SAY_NOOP("ServerClock", "«%1» — не смещение часов: нужно число "
        "часов от −12 до +14 с точностью до четверти часа, например «+3»."), {Short}},
    {Code::MappingsUntitled, kS, SAY_NOOP("Statements",
        "нет строки заголовков «Сопоставление;Поле;Столбец»"), {}},
    {Code::MappingsLineNotThree, kS, SAY_NOOP("Statements", "строка %1 не из трёх ячеек"), {Line}},
    {Code::MappingsDelimiter, kS, SAY_NOOP("Statements",
        "строка %1: разделитель «%2»"), {Line, Short}},
    {Code::MappingsUnit, kS, SAY_NOOP("Statements", "строка %1: единица «%2»"), {Line, Short}},
    {Code::MappingsField, kS, SAY_NOOP("Statements",
        "строка %1: неизвестное поле «%2»"), {Line, Short}},
    {Code::MappingsNotLoaded, kS, SAY_NOOP("Statements", "Сохранённые сопоставления столбцов не "
        "загружены, файл «%1» не читается (%2). Файл оставлен как есть."), {Name, Value}},
    {Code::MappingNotSaved, kS, SAY_NOOP("Statements",
        "Сопоставление столбцов не сохранено в файл «%1»: %2"), {Name, Value}},
};
// clang-format on

std::string fieldTitle(const std::string& code) {
    // Looks the code up among the mapped fields and returns that field's translated title. An
    // unknown code comes back as it is, so the sentence still reads.
    for (const MappedField& f : kMappedFields)
        if (f.code == code) return say("Statements", std::string(f.title).c_str());
    return code;
}

// Renders one figure of the fault for its sentence. Most kinds read a single member; Field,
// Account and NotSaved go through a lookup instead.
std::string shown(Shown how, const StatementFault& fault) {
    switch (how) {
    case None:
        return {};
    case Column:
        return fault.column;
    case Field:
        // Here the fault's column holds a mapped field's code, not a title, as FieldNotANumber and
        // MappingLacksField fill it.
        return fieldTitle(fault.column);
    case Value:
        return fault.value;
    case Short:
        return shortenedForMessage(fault.value);
    case Quoted:
        // The same shortened text as Short, with «» added outside the cut. The quotes therefore
        // always survive, even when the cell is cut.
        return "«" + shortenedForMessage(fault.value) + "»";
    case Name:
        return fault.name;
    case File:
        // File names are wrapped in straight double quotes, unlike cell text, which uses «».
        return "\"" + fault.name + "\"";
    case Account:
        // accountNamed supplies the words for an account without a number when the name is empty.
        return accountNamed(fault.name);
    case Line:
        return std::to_string(fault.line);
    // Falls out of the switch to the single return below.
    case NotSaved:
        break;
    }
    // Only NotSaved reaches this return, since every other case returns inside the switch. The
    // text is the journal's own phrase for an entry not written, read in the JournalStore context.
    return say("JournalStore", kNotSaved);
}

// These three templates are only the tail of a sentence ("column X", "no fee columns" and so on).
// describe completes them after filling.
bool lackedByQuik(Code code) {
    return code == Code::QuikLacksColumn || code == Code::QuikLacksFees ||
           code == Code::QuikLacksQuantity;
}

} // namespace

std::string describe(const StatementFault& fault) {
    // A linear search over the table by code. The first entry with a matching code wins.
    const auto sentence = std::ranges::find(kSentences, fault.code, &Sentence::code);
    // A code with no entry gives an empty message, so the exception built from it carries empty
    // text.
    if (sentence == std::end(kSentences)) return {};
    // Each of the three is a Shown kind. A None kind renders as an empty string, so fill always
    // gets three values.
    const auto& [first, second, third] = sentence->figures;
    std::string said = fill(say(sentence->context, sentence->russian),
                            {shown(first, fault), shown(second, fault), shown(third, fault)});
    // The inner sentence is translated and filled first, then becomes %1 of the outer one.
    // QuikLacksColumn with column "Цена" gives "В отчёте QUIK нет столбца «Цена»".
    if (lackedByQuik(fault.code)) said = fill(say("Statements", "В отчёте QUIK нет %1"), {said});
    return said;
}

// The base class is built before fault_, so describe reads the fault while it is still whole; only
// afterwards is it moved into fault_.
StatementFailure::StatementFailure(StatementFault fault)
    : AppError(describe(fault)), fault_(std::move(fault)) {}

// Same order as StatementFailure. The Refusal base is what lets a line be refused and caught where
// it is read, while the whole import goes on.
StatementLineRefusal::StatementLineRefusal(StatementFault fault)
    : Refusal(describe(fault)), fault_(std::move(fault)) {}

// For a fault of the whole file or import step: it reaches the error box, not a single line's
// catcher.
void failStatement(StatementFault fault) {
    throw StatementFailure(std::move(fault));
}

// For a single line or fill the trader can correct. The caller catches it as a Refusal and keeps
// reading the other lines.
void refuseLine(StatementFault fault) {
    throw StatementLineRefusal(std::move(fault));
}

} // namespace pelorix
