/*
 * Turns a ListingFault into one sentence for the trader and builds ListingRefused with that
 * sentence as its message. sentenceOf picks an untranslated template for the code. describe passes
 * it through say and fills its placeholders according to the code: the column name, the row
 * number, nothing, or, for a fault in one figure, the instrument and column from figureNamed plus
 * the value from quoted.
 */
#include "exchange/listing_fault.h"

#include "base/say.h"

#include <algorithm>
#include <iterator>

namespace pelorix {

namespace {

// The words the trader knows a column of the answer by.
struct ColumnMeaning {
    // Compared with fault.column, which holds the answer's own name for the column.
    const char* name;
    const char* meaning;
};
// A column missing from this table is named by its raw name in messages.
constexpr ColumnMeaning kMeanings[] = {
    {"SECID", SAY_NOOP("Exchange", "код")},
    {"SHORTNAME", SAY_NOOP("Exchange", "название")},
    {"SECNAME", SAY_NOOP("Exchange", "полное название")},
    {"DECIMALS", SAY_NOOP("Exchange", "число знаков цены")},
    {"MINSTEP", SAY_NOOP("Exchange", "шаг цены")},
    {"STEPPRICE", SAY_NOOP("Exchange", "стоимость шага цены")},
    {"INITIALMARGIN", SAY_NOOP("Exchange", "ГО")},
    {"LOTVOLUME", SAY_NOOP("Exchange", "размер контракта")},
    {"LASTTRADEDATE", SAY_NOOP("Exchange", "последний день торгов")},
    {"LOTSIZE", SAY_NOOP("Exchange", "размер лота")},
    {"PREVPRICE", SAY_NOOP("Exchange", "цена закрытия")},
    {"IMTIME", SAY_NOOP("Exchange", "время расчёта ГО")},
    {"PREVSETTLEPRICE", SAY_NOOP("Exchange", "расчётная цена")},
    {"HIGHLIMIT", SAY_NOOP("Exchange", "верхний лимит цены")},
    {"LOWLIMIT", SAY_NOOP("Exchange", "нижний лимит цены")},
    {"BUYSELLFEE", SAY_NOOP("Exchange", "сбор биржи")},
};

// «У инструмента RIZ6 ГО (INITIALMARGIN)».
std::string figureNamed(const ListingFault& fault) {
    // A linear search over the table. The meaning is translated with say only when the message is
    // built.
    const auto known = std::ranges::find_if(
        kMeanings, [&](const ColumnMeaning& m) { return fault.column == m.name; });
    const std::string meaning =
        known == std::end(kMeanings) ? fault.column : say("Exchange", known->meaning);
    return fill(say("Exchange", "У инструмента %1 %2 (%3)"), {fault.ticker, meaning, fault.column});
}

// A value of the answer quoted in a message: short, and only what prints plainly.
std::string quoted(const std::string& value) {
    // At most the first 20 bytes are shown, and control bytes appear as '?'. An empty value prints
    // as empty guillemets.
    std::string text;
    for (char c : value.substr(0, 20))
        text += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return "«" + text + "»";
}

// Returns a template, not a sentence; describe translates it and fills it.
const char* sentenceOf(ListingFault::Code code) {
    using Code = ListingFault::Code;
    switch (code) {
    case Code::NotJson:
        return SAY_NOOP("Exchange",
                        "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)");
    case Code::NoSecurities:
        return SAY_NOOP("Exchange", "В ответе сервера биржи нет таблицы инструментов (securities)");
    case Code::DamagedColumns:
        return SAY_NOOP("Exchange", "Список столбцов в ответе сервера биржи испорчен");
    case Code::MissingColumn:
        return SAY_NOOP("Exchange", "В ответе сервера биржи нет столбца %1");
    case Code::RowMisshapen:
        return SAY_NOOP("Exchange",
                        "Строка %1 ответа сервера биржи не совпадает со списком столбцов");
    case Code::RowWithoutTicker:
        return SAY_NOOP("Exchange",
                        "Строка %1 ответа сервера биржи: код инструмента не похож на код биржи");
    case Code::FigureMissing:
        return SAY_NOOP("Exchange", "%1 биржа не указала");
    case Code::NotPositive:
        return SAY_NOOP("Exchange", "%1 %2 — не положительное число");
    case Code::NotWholeDecimals:
        return SAY_NOOP("Exchange", "%1 %2 — не целое число знаков");
    case Code::NotADate:
        return SAY_NOOP("Exchange", "%1 %2 — не дата");
    case Code::NotWholeShares:
        // NotWholeShares breaks out of the switch to the last return, which is also the sentence
        // for any value that is not an enumerator.
        break;
    }
    return SAY_NOOP("Exchange", "%1 — не целое число акций");
}

} // namespace

std::string describe(const ListingFault& fault) {
    using Code = ListingFault::Code;
    // Translated first and filled afterwards, so the placeholders %1 and %2 survive translation.
    const std::string sentence = say("Exchange", sentenceOf(fault.code));
    switch (fault.code) {
    case Code::MissingColumn:
        // The missing-column template names only the column.
        return fill(sentence, {fault.column});
    case Code::RowMisshapen:
    case Code::RowWithoutTicker:
        // Row numbers arrive counted from 1, as readSecurities sets them.
        return fill(sentence, {std::to_string(fault.row)});
    case Code::NotJson:
    case Code::NoSecurities:
    case Code::DamagedColumns:
        return sentence;
    case Code::FigureMissing:
    case Code::NotPositive:
    case Code::NotWholeDecimals:
    case Code::NotADate:
    case Code::NotWholeShares:
        break;
    }
    // All five figure codes share this fill, and each template takes only the placeholders it
    // contains. NotWholeShares carries no value, so its quote is empty.
    return fill(sentence, {figureNamed(fault), quoted(fault.value)});
}

// The base class is initialized before the members, so describe reads the fault before it is moved
// into fault_.
ListingRefused::ListingRefused(ListingFault fault)
    : AppError(describe(fault)), fault_(std::move(fault)) {}

} // namespace pelorix
