#include "exchange/listing_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace pelorix {
namespace {

// Each answer refused and each odd row, in the words the trader has always read: a figure named
// by its ticker, the trader's word for the column and the answer's own name for it, its value
// quoted short and printable.
TEST(ListingFault, EachRefusalOfTheListIsSaidAsBefore) {
    using Code = ListingFault::Code;
    struct Case {
        ListingFault fault;
        std::string said;
    };
    const Case cases[] = {
        {{Code::NotJson}, "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {{Code::NoSecurities}, "В ответе сервера биржи нет таблицы инструментов (securities)"},
        {{Code::DamagedColumns}, "Список столбцов в ответе сервера биржи испорчен"},
        {{Code::MissingColumn, "INITIALMARGIN"},
         "В ответе сервера биржи нет столбца INITIALMARGIN"},
        {{Code::RowMisshapen, {}, {}, {}, 12},
         "Строка 12 ответа сервера биржи не совпадает со списком столбцов"},
        {{Code::RowWithoutTicker, {}, {}, {}, 1},
         "Строка 1 ответа сервера биржи: код инструмента не похож на код биржи"},
        {{Code::FigureMissing, "INITIALMARGIN", "RIZ6"},
         "У инструмента RIZ6 ГО (INITIALMARGIN) биржа не указала"},
        {{Code::NotPositive, "STEPPRICE", "RIZ6", "-18.47"},
         "У инструмента RIZ6 стоимость шага цены (STEPPRICE) «-18.47» — не положительное число"},
        {{Code::NotPositive, "MINSTEP", "RIZ6", "1\n2345678901234567890123"},
         "У инструмента RIZ6 шаг цены (MINSTEP) «1?234567890123456789» — не положительное число"},
        {{Code::NotWholeDecimals, "DECIMALS", "RIZ6", "1.5"},
         "У инструмента RIZ6 число знаков цены (DECIMALS) «1.5» — не целое число знаков"},
        {{Code::NotADate, "LASTTRADEDATE", "RIZ6", "17.12.2026"},
         "У инструмента RIZ6 последний день торгов (LASTTRADEDATE) «17.12.2026» — не дата"},
        {{Code::NotWholeShares, "LOTSIZE", "SBER"},
         "У инструмента SBER размер лота (LOTSIZE) — не целое число акций"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.fault), c.said);
}

} // namespace
} // namespace pelorix
