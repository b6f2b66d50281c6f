/*
 * Keeps the one table of journal fields and answers every question asked of it. Each row gives a
 * field's column name, SQL type, the schema version that added it, header, kind, the member it
 * reads and writes, and its grid place. A field's position in the table is also its column's place
 * in the insert and its bit in notNumbers. Unread marks, hints and header lookups all key off that
 * position or the member pointer. gridFields holds the shown subset, ordered by grid column.
 */
#include "journal/journal_fields.h"

#include "base/say.h"
#include "journal/journal_schema.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pelorix {

namespace {

using E = JournalEntry;
using K = FieldKind;
using G = GridShown;

// The column types used in the schema. Columns with a default or without NOT NULL can be added to
// journals that already have rows.
constexpr std::string_view kText = "TEXT NOT NULL";
constexpr std::string_view kTextOrEmpty = "TEXT NOT NULL DEFAULT ''";
constexpr std::string_view kNumber = "REAL NOT NULL";
constexpr std::string_view kOptionalNumber = "REAL";

// Each helper sets only the member pointer its kind uses and leaves the other two null. Readers
// pick the pointer by kind, so a field whose kind and pointer disagree would dereference null.
constexpr JournalField text(std::string_view sql, std::string_view type, std::string_view header,
                            std::string E::*member, GridPlace grid = {}) {
    return {sql, type, 1, header, K::Text, member, nullptr, nullptr, grid};
}
constexpr JournalField number(std::string_view sql, std::string_view header, double E::*member,
                              GridPlace grid = {}) {
    return {sql, kNumber, 1, header, K::Number, nullptr, member, nullptr, grid};
}
constexpr JournalField optional(std::string_view sql, std::string_view header,
                                std::optional<double> E::*member, GridPlace grid = {}) {
    return {sql, kOptionalNumber, 1, header, K::OptionalNumber, nullptr, nullptr, member, grid};
}

// A column of the broker fills' version: empty for every entry typed by hand.
constexpr JournalField ofFills(std::string_view sql, std::string_view header,
                               std::optional<double> E::*member) {
    // These fill columns get no grid place, so they stay out of gridFields. Their version is
    // kBrokerFillsVersion.
    return {sql,     kOptionalNumber, kBrokerFillsVersion, header, K::OptionalNumber, nullptr,
            nullptr, member};
}

// A row's position here fixes its column's place in the insert and its bit in notNumbers. Moving a
// row changes both, and the static_assert limits the table to 64 rows. Market, side, targets,
// state and exits rows carry no member pointer, because their kind alone says where the value
// lives. The third value is the schema version that added the column: 1 for the first columns,
// then 2, 5, 6, 8, 9 and the named versions.
const std::array<JournalField, 42> kFields{{
    text("saved_at", kText, SAY_NOOP("Journal", "Дата"), &E::savedAt, {0, 116, G::Time}),
    {"market",
     kText,
     1,
     SAY_NOOP("Journal", "Рынок"),
     K::Market,
     nullptr,
     nullptr,
     nullptr,
     {1, 74, G::Text}},
    text("instrument", kText, SAY_NOOP("Journal", "Инструмент"), &E::instrument, {2, 72, G::Text}),
    {"side",
     kText,
     1,
     SAY_NOOP("Journal", "Позиция"),
     K::Side,
     nullptr,
     nullptr,
     nullptr,
     {3, 58, G::Text}},
    number("entry", SAY_NOOP("Journal", "Вход"), &E::entry, {4, 70, G::Number}),
    number("stop", SAY_NOOP("Journal", "Стоп"), &E::stop, {5, 70, G::Number}),
    number("target", SAY_NOOP("Journal", "Цель"), &E::target, {6, 70, G::Number}),
    {"targets", kTextOrEmpty, 2, SAY_NOOP("Journal", "Цели"), K::Targets},
    // The size taken; the column keeps the name it was first released with.
    number("requested_size", SAY_NOOP("Journal", "Объём"), &E::takenSize, {12, 56, G::Number}),
    optional("optimal_size", SAY_NOOP("Journal", "Оптимальный объём"), &E::optimalSize),
    number("risk_percent", SAY_NOOP("Journal", "Риск, %"), &E::riskPercent,
           {11, 56, G::TwoDecimals}),
    number("risk_money", SAY_NOOP("Journal", "Риск"), &E::riskMoney, {10, 80, G::TwoDecimals}),
    number("yield_percent", SAY_NOOP("Journal", "Доходность, %"), &E::yieldPercent),
    number("yield_money", SAY_NOOP("Journal", "Доходность"), &E::yieldMoney),
    text("currency", kText, SAY_NOOP("Journal", "Валюта"), &E::currency, {9, 52, G::Text}),
    text("verdict", kText, SAY_NOOP("Journal", "Вывод"), &E::verdict),
    number("value_per_price", SAY_NOOP("Journal", "Стоимость единицы цены"), &E::valuePerPrice),
    number("entry_cost", SAY_NOOP("Journal", "Издержки входа"), &E::entryCost),
    number("exit_cost_fixed", SAY_NOOP("Journal", "Издержки выхода"), &E::exitCostFixed),
    number("exit_cost_per_price", SAY_NOOP("Journal", "Издержки выхода на единицу цены"),
           &E::exitCostPerPrice),
    optional("exit_price", SAY_NOOP("Journal", "Цена выхода"), &E::exitPrice, {13, 80, G::Number}),
    text("exit_date", kTextOrEmpty, SAY_NOOP("Journal", "Дата выхода"), &E::exitDate,
         {14, 86, G::Day}),
    text("note", kTextOrEmpty, SAY_NOOP("Journal", "Заметка"), &E::note, {15, 160, G::Text}),
    optional("result_money", SAY_NOOP("Journal", "Результат"), &E::resultMoney, {7, 96, G::Result}),
    optional("result_r", SAY_NOOP("Journal", "Результат, R"), &E::resultR, {8, 86, G::Result}),
    {"state",
     "TEXT NOT NULL DEFAULT 'plan'",
     5,
     SAY_NOOP("Journal", "Состояние"),
     K::State,
     nullptr,
     nullptr,
     nullptr,
     {16, 78, G::Text}},
    {"margin", "REAL NOT NULL DEFAULT 0", 5, SAY_NOOP("Journal", "ГО"), K::Number, nullptr,
     &E::margin},
    {"broken_limits", kTextOrEmpty, 5, SAY_NOOP("Journal", "Нарушенные лимиты"), K::Text,
     &E::brokenLimits},
    {"tags",
     kTextOrEmpty,
     6,
     SAY_NOOP("Journal", "Теги"),
     K::Text,
     &E::tags,
     nullptr,
     nullptr,
     {17, 120, G::Text}},
    {"exits", kTextOrEmpty, 6, SAY_NOOP("Journal", "Выходы"), K::Exits},
    {"quoted_at", "REAL NOT NULL DEFAULT 0", 8, SAY_NOOP("Journal", "Цена пересчёта"), K::Number,
     nullptr, &E::quotedAt},
    {"lot", "REAL NOT NULL DEFAULT 0", 9, SAY_NOOP("Journal", "Лот, акций"), K::Number, nullptr,
     &E::lot},
    {"account", kTextOrEmpty, kBrokerFillsVersion, SAY_NOOP("Journal", "Счёт"), K::Text,
     &E::account},
    {"by_fills", kTextOrEmpty, kBrokerFillsVersion, SAY_NOOP("Journal", "По сделкам брокера"),
     K::Text, &E::byFills},
    ofFills("filled_entry", SAY_NOOP("Journal", "Вход по сделкам"), &E::filledEntry),
    ofFills("filled_size", SAY_NOOP("Journal", "Исполненный объём"), &E::filledSize),
    ofFills("fill_costs", SAY_NOOP("Journal", "Комиссии и своп по сделкам"), &E::fillCosts),
    ofFills("entry_slip_steps", SAY_NOOP("Journal", "Проскальзывание входа, шагов"),
            &E::entrySlipSteps),
    ofFills("entry_slip_money", SAY_NOOP("Journal", "Проскальзывание входа"), &E::entrySlipMoney),
    ofFills("stop_slip_steps", SAY_NOOP("Journal", "Выход за стоп, шагов"), &E::stopSlipSteps),
    // How far a closed trade went against the entry and for it, in R: none until fetched.
    {"mae_r",
     kOptionalNumber,
     kExcursionsVersion,
     SAY_NOOP("Journal", "Худший ход, R"),
     K::OptionalNumber,
     nullptr,
     nullptr,
     &E::maeR,
     {18, 86, G::Result}},
    {"mfe_r",
     kOptionalNumber,
     kExcursionsVersion,
     SAY_NOOP("Journal", "Лучший ход, R"),
     K::OptionalNumber,
     nullptr,
     nullptr,
     &E::mfeR,
     {19, 86, G::Result}},
}};

// The list is built once, holding pointers into the static kFields, so they stay valid for the
// whole run. The shown rows use grid columns 0 to 19 once each. The unstable sort therefore still
// gives one fixed order: saved_at first, result_money at 7, mfe_r last.
const auto kGridFields = [] {
    std::vector<const JournalField*> shown;
    for (const JournalField& f : kFields)
        if (f.inGrid()) shown.push_back(&f);
    std::ranges::sort(shown, {}, [](const JournalField* f) { return f->grid.column; });
    return shown;
}();

// The bit is the field's index in kFields: saved_at is bit 0 (value 1) and market is bit 1 (value
// 2). The argument must be a reference to a row of kFields itself. A copy of a row would give a
// meaningless offset.
std::uint64_t bitOf(const JournalField& field) {
    static_assert(kFields.size() <= 64, "one bit of JournalEntry::notNumbers per field");
    return std::uint64_t{1} << (&field - kFields.data());
}

} // namespace

std::span<const JournalField> journalFields() {
    return kFields;
}

// Clearing matters as much as setting: a value read well must drop a mark left from before.
void markUnread(JournalEntry& e, const JournalField& field, bool unread) {
    if (unread)
        e.notNumbers |= bitOf(field);
    else
        e.notNumbers &= ~bitOf(field);
}

// Tags are recognised by column name, so renaming the column would lose their size limit and their
// hint.
bool isTags(const JournalField& f) {
    return f.sqlName == "tags";
}

// The outcome is exit price, both results and the exits. exit_date is not among them, so a bad
// exit date gets the general hint.
bool isOutcome(const JournalField& f) {
    return f.sqlName == "exit_price" || f.sqlName == "result_money" || f.sqlName == "result_r" ||
           f.kind == K::Exits;
}

bool isNumberField(const JournalField& f) {
    return f.kind == K::Number || f.kind == K::OptionalNumber;
}

// The hint is chosen by kind first, then by role. For a text field the header is passed through
// say to name the cell. Only text fields can reach the tags branch, since tags are text.
std::string notANumberHint(const JournalField& field) {
    if (!isNumberField(field)) {
        const std::string what =
            fill(say("Journal", "Ячейку «%1» этой сделки не прочитать: её изменила другая "
                                "программа или файл журнала повреждён. Сделка не учтена в "
                                "статистике. "),
                 {say("Journal", std::string(field.header).c_str())});
        if (isOutcome(field))
            return what +
                   say("Journal", "Запишите итог сделки заново кнопкой «Записать результат».");
        if (isTags(field))
            return what + say("Journal", "Запишите её теги заново кнопкой «Записать теги».");
        return what + say("Journal", "Внесите сделку заново или исправьте запись в файле журнала.");
    }
    const std::string what = say("Journal", "В журнале здесь текст, а не число: запись изменила "
                                            "другая программа. Сделка не учтена в статистике. ");
    if (isOutcome(field))
        return what + say("Journal", "Запишите итог сделки заново кнопкой «Записать результат».");
    return what + say("Journal", "Внесите сделку заново или исправьте запись в файле журнала.");
}

// Number fields get the not-a-number mark and every other kind gets the cell-not-read mark,
// matching the two texts of notANumberHint.
const char* unreadMark(const JournalField& field) {
    return isNumberField(field) ? kNotANumber : kCellNotRead;
}

bool holdsNoNumber(const JournalEntry& entry, const JournalField& field) {
    return (entry.notNumbers & bitOf(field)) != 0;
}

// Clears the same bit that markUnread(…, false) clears, once a real number has been written over
// the unread value.
void numberWritten(JournalEntry& entry, const JournalField& field) {
    entry.notNumbers &= ~bitOf(field);
}

std::span<const JournalField* const> gridFields() {
    return kGridFields;
}

// Gives the first row whose pointer of this type matches, or an empty string when no column holds
// that member. The header comes back as the table holds it, without going through say.
std::string fieldHeader(std::string E::*member) {
    const auto f = std::ranges::find(kFields, member, &JournalField::text);
    return f == kFields.end() ? std::string() : std::string(f->header);
}

std::string fieldHeader(double E::*member) {
    const auto f = std::ranges::find(kFields, member, &JournalField::number);
    return f == kFields.end() ? std::string() : std::string(f->header);
}

std::string fieldHeader(std::optional<double> E::*member) {
    const auto f = std::ranges::find(kFields, member, &JournalField::optional);
    return f == kFields.end() ? std::string() : std::string(f->header);
}

} // namespace pelorix
