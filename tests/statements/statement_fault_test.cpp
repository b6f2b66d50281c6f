/*
 * Checks that describe turns each StatementFault into the exact sentence the trader reads. Each
 * test lists Case values, a fault with its expected text, and hands them to expectSaid, which
 * compares them one at a time. A fault is built positionally: the code first, then slots that the
 * expected texts show hold a field key or column title, a cell's text, a subject such as a path,
 * mapping, section, instrument or account, and last a line number. Slots a code does not use are
 * left as {}. The three tests cover whole files refused, single lines refused, and fills, clock
 * answers and saved mappings refused.
 */
#include "statements/statement_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace pelorix {
namespace {

using Code = StatementFault::Code;

// One fault and the whole sentence describe must give for it. The comparison is exact, so any
// change in wording, punctuation, quote marks or dashes fails the case.
struct Case {
    StatementFault fault;
    // The expected text, often built from pieces such as the cut cell below, so that the test
    // shows how the quoted value is shortened.
    std::string said;
};

// Uses EXPECT rather than ASSERT, so every case is checked even after a mismatch. Each failure is
// tagged with the fault's numeric code, which tells which entry of a long list went wrong.
void expectSaid(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.fault), c.said) << static_cast<int>(c.fault.code);
}

// A statement refused as a whole, in the words the trader has always read.
TEST(StatementFault, EachFileRefusedIsSaidAsBefore) {
    // Field keys in the second slot come out in the trader's words: "price" becomes «Цена» and
    // "instrument" becomes «Инструмент (код, тикер)». Column titles such as "Volume", "Taxes" or
    // "Номер сделки" are quoted as given. The fourth slot is a file path for the file faults, a
    // mapping name for the mapping faults and a section number for the Т-Банк faults.
    expectSaid({
        {{Code::ModuleMissing},
         "Отчёт брокера не прочитан: в папке программы нет модуля чтения отчётов "
         "(modules/pelorix_statements.so), программа установлена не полностью"},
        {{Code::FileMissing, {}, {}, "/home/я/отчёт.html"},
         "Отчёт брокера не прочитан: файла \"/home/я/отчёт.html\" нет или он недоступен"},
        {{Code::FileTooLarge, {}, {}, "/a.xlsx"},
         "Отчёт брокера не прочитан: файл \"/a.xlsx\" больше 200 МБ"},
        {{Code::FileUnreadable, {}, {}, "/a.xlsx"},
         "Отчёт брокера не прочитан: файл \"/a.xlsx\" не читается"},
        {{Code::NotAStatement},
         "Файл не похож на отчёт брокера: ожидались «Отчёт по всем сделкам клиента» QUIK, отчёт "
         "MetaTrader 5 (History → Report) или отчёт MetaTrader 4 (Statement)"},
        {{Code::NotAStatementBook},
         "Книга XLSX не похожа на отчёт брокера: ожидался отчёт Т-Банка («Тинькофф» в заголовке, "
         "раздел «1.1 Информация о совершенных и исполненных сделках…») или отчёт MetaTrader 5 "
         "(раздел «Deals» или «Сделки»)"},
        {{Code::NotATable},
         "Файл не распознан: ожидался отчёт брокера (XLSX, HTML) или таблица сделок (CSV, TSV) со "
         "строкой заголовков, где столбцы разделены табуляцией, «;» или «,»"},
        {{Code::EmptyTable}, "Файл пуст: в нём нет строки заголовков таблицы"},
        {{Code::ColumnsNotMapped}, "Столбцы этого файла не сопоставлены с полями сделки"},
        {{Code::MappingLacksField, "price", {}, "Альфа"},
         "В сопоставлении «Альфа» не выбран столбец для поля «Цена»"},
        {{Code::TableLacksColumn, "instrument", "Тикер", "Альфа"},
         "В файле нет столбца «Тикер» (поле «Инструмент (код, тикер)» сопоставления «Альфа»)"},
        {{Code::TBankLacksColumn, "Цена за единицу", {}, "1.2"},
         "В отчёте Т-Банка в разделе 1.2 нет столбца «Цена за единицу»: отчёт такого вида не "
         "читается"},
        {{Code::TBankNoTitles, {}, {}, "1.1"},
         "В отчёте Т-Банка в разделе 1.1 не найдена строка заголовков таблицы (со столбцом «Номер "
         "сделки»): отчёт такого вида не читается"},
        {{Code::TBankNoSection},
         "В отчёте Т-Банка не найден раздел «1.1 Информация о совершенных и исполненных сделках на "
         "конец отчетного периода»: отчёт такого вида не читается"},
        {{Code::Mt5LacksColumn, "Volume"},
         "В отчёте MetaTrader 5 в разделе «Deals» нет столбца «Volume»: отчёт такого вида не "
         "читается"},
        {{Code::Mt5NoDeals},
         "В отчёте MetaTrader 5 после заголовка «Deals» не найдена таблица сделок: отчёт такого "
         "вида не читается"},
        {{Code::Mt4OpenLacksColumn, "Taxes"},
         "В открытых сделках отчёта MetaTrader 4 нет столбца «Taxes»"},
        {{Code::Mt4ClosedLacksColumn, "Swap"},
         "В закрытых сделках отчёта MetaTrader 4 нет столбца «Swap»"},
        {{Code::Mt4NoClosePrice},
         "В закрытых сделках отчёта MetaTrader 4 нет столбца «Price» (цены закрытия) после «Close "
         "Time»"},
        {{Code::QuikLacksColumn, "Номер сделки"}, "В отчёте QUIK нет столбца «Номер сделки»"},
        {{Code::QuikLacksFees},
         "В отчёте QUIK нет ни столбца «Суммарная комиссия ТС», ни столбцов «Комиссия за ИТС», "
         "«Комиссия за организацию торговли» и «Клиринговая комиссия»"},
        {{Code::QuikLacksQuantity}, "В отчёте QUIK нет столбца «Кол-во» (или «Кол-во ЦБ»)"},
    });
}

// A line the reader cannot take: its cell quoted as written, cut short when long, and a
// mapped field named in the trader's words.
TEST(StatementFault, EachLineRefusedIsSaidAsBefore) {
    // A cell longer than describe quotes in full. It is 150 characters of 'x', so the expected
    // text holds only its first 100 followed by an ellipsis.
    const std::string pasted(150, 'x');
    // Worked example of the cut: 150 'x' becomes 100 'x' plus "…". The same cut is expected from
    // NotANumber and from Mt4ClosePriceUnread, so it applies to more than one code.
    const std::string cut = std::string(100, 'x') + "…";
    // NotStated quotes its label as written, while FieldNotStated takes the field key "quantity";
    // both come out as «Количество». FieldNotANumber turns "fee2" into «Комиссия биржи». An empty
    // cell is still quoted, as «» in the close-time case. The Mt4 time faults also name the
    // expected format.
    expectSaid({
        {{Code::NotANumber, "Commission", "abc"}, "«Commission» «abc» — не число"},
        {{Code::NotANumber, "Цена за единицу", pasted},
         "«Цена за единицу» «" + cut + "» — не число"},
        {{Code::NotStated, "Количество"}, "Не указано: «Количество»"},
        {{Code::FieldNotANumber, "fee2", "н/д"}, "«Комиссия биржи» «н/д» — не число"},
        {{Code::FieldNotStated, "quantity"}, "Не указано: «Количество»"},
        {{Code::NoTradeNumber}, "Не указан номер сделки"},
        {{Code::NoInstrument}, "Не указан инструмент"},
        {{Code::NoQuantity}, "Количество должно быть больше нуля"},
        {{Code::SideUnread, {}, "Покупка?"}, "Направление «Покупка?» — не покупка и не продажа"},
        {{Code::MomentUnread, {}, "31.02.2024 10:00"},
         "Дата и время сделки «31.02.2024 10:00» не читаются"},
        {{Code::TBankSideUnread, {}, "Обмен"}, "Вид сделки «Обмен» — не покупка и не продажа"},
        {{Code::NoAssetCode}, "Не указан код актива"},
        {{Code::Mt5TypeUnread, {}, "balance"}, "Тип сделки «balance» — не buy и не sell"},
        {{Code::Mt5NoDealNumber}, "Не указан номер сделки (Deal)"},
        {{Code::Mt5TimeUnread, {}, "вчера"}, "Время сделки «вчера» не читается"},
        {{Code::Mt5NoSymbol}, "Не указан символ (Symbol)"},
        {{Code::Mt5VolumeUnread, {}, "0"}, "Объём «0» — не число больше нуля"},
        {{Code::Mt5PriceUnread, {}, "-"}, "Цена «-» — не число"},
        {{Code::Mt4MoneyUnread, "Swap", "n/a"}, "«Swap» «n/a» — не число"},
        {{Code::Mt4TypeUnread, {}, "balance"},
         "Тип сделки «balance» не читается: ожидались buy или sell"},
        {{Code::Mt4OpenTimeUnread, {}, "2024-01-02"},
         "Время открытия «2024-01-02» не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ"},
        {{Code::Mt4NoItem}, "Не указан инструмент (Item)"},
        {{Code::Mt4SizeUnread, {}, "-1"}, "Объём «-1» — не число больше нуля"},
        {{Code::Mt4OpenPriceUnread, {}, "x"}, "Цена открытия «x» — не число"},
        {{Code::Mt4CloseTimeUnread, {}, ""},
         "Время закрытия «» не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ"},
        {{Code::Mt4ClosePriceUnread, {}, pasted}, "Цена закрытия «" + cut + "» — не число"},
        {{Code::QuikTimeUnread, {}, "02.01.2024"},
         "Время сделки «02.01.2024» не читается: ожидались ДД.ММ.ГГГГ ЧЧ:ММ:СС"},
        {{Code::QuikNoInstrument}, "Не указан код инструмента"},
        {{Code::QuikSideUnread, {}, "Обмен"},
         "Направление «Обмен» не читается: ожидались «Купля» или «Продажа»"},
        {{Code::QuikQuantityUnread, {}, "0"}, "Количество «0» — не число больше нуля"},
        {{Code::QuikPriceUnread, {}, "x"}, "Цена «x» — не число"},
        {{Code::QuikFeeUnread, {}, "x"}, "Комиссия «x» — не число"},
    });
}

// A fill read but not taken, the journal changed under the import, the server's clock and the
// saved mappings.
TEST(StatementFault, EachFillAndStepRefusedIsSaidAsBefore) {
    // The fill faults give short lower-case phrases, unlike the other faults. ServerClockUnknown
    // with no account falls back to "счёта без номера". The mapping-file faults put their line
    // number in the fifth slot. MappingsNotLoaded nests another fault's sentence in the cell slot,
    // with the file path in the subject slot. NotAnOffset gives the same sentence that
    // serverOffsetOf reports for a rejected answer.
    expectSaid({
        {{Code::FillWithoutNumber}, "нет номера сделки"},
        {{Code::FillWithoutInstrument}, "нет инструмента"},
        {{Code::FillTimeUnread}, "время сделки не прочитано"},
        {{Code::FillPriceNotPositive}, "цена не больше нуля"},
        {{Code::FillQuantityNotPositive}, "количество не больше нуля"},
        {{Code::FillFeeUnread}, "комиссия не прочитана"},
        {{Code::PairWithoutDollar}, "пара без доллара: её результат в долларах не посчитать"},
        {{Code::NoStepPrice, {}, {}, "SiH7"}, "у контракта SiH7 нет стоимости шага цены"},
        {{Code::UnknownInstrument, {}, {}, "XXXX"},
         "инструмент XXXX не известен программе: получите инструменты с биржи или задайте его лот "
         "и шаг цены"},
        {{Code::FillRemoved},
         "Запись в журнал не сохранена: запись сделки удалена из журнала, пока отчёт проверялся"},
        {{Code::ServerClockUnknown, {}, {}, "51234"},
         "Не задано, на сколько часов часы сервера MetaTrader счёта 51234 отличаются от UTC"},
        {{Code::ServerClockUnknown},
         "Не задано, на сколько часов часы сервера MetaTrader счёта без номера отличаются от UTC"},
        {{Code::ServerClockUntold, {}, {}, "51234"},
         "Отчёт не импортирован: не задано, на сколько часов часы сервера счёта 51234 отличаются "
         "от UTC."},
        {{Code::NotAnOffset, {}, "+15"},
         "«+15» — не смещение часов: нужно число часов от −12 до +14 с точностью до четверти часа, "
         "например «+3»."},
        {{Code::MappingsUntitled}, "нет строки заголовков «Сопоставление;Поле;Столбец»"},
        {{Code::MappingsLineNotThree, {}, {}, {}, 4}, "строка 4 не из трёх ячеек"},
        {{Code::MappingsDelimiter, {}, "|", {}, 2}, "строка 2: разделитель «|»"},
        {{Code::MappingsUnit, {}, "pieces", {}, 3}, "строка 3: единица «pieces»"},
        {{Code::MappingsField, {}, "price2", {}, 5}, "строка 5: неизвестное поле «price2»"},
        {{Code::MappingsNotLoaded, {}, "строка 4 не из трёх ячеек", "/d/column_mappings.csv"},
         "Сохранённые сопоставления столбцов не загружены, файл «/d/column_mappings.csv» не "
         "читается (строка 4 не из трёх ячеек). Файл оставлен как есть."},
        {{Code::MappingNotSaved, {}, "нет места на диске", "/d/column_mappings.csv"},
         "Сопоставление столбцов не сохранено в файл «/d/column_mappings.csv»: нет места на диске"},
    });
}

} // namespace
} // namespace pelorix
