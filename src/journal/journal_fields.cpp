#include "journal/journal_fields.h"

#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "calc/limit_breach.h"
#include "calc/verdict.h"
#include "formats/csv.h"
#include "journal/journal_exits.h"
#include "journal/journal_schema.h"
#include "journal/journal_targets.h"
#include "storage/statement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelorix {

namespace {

using E = JournalEntry;
using K = FieldKind;
using G = GridShown;

constexpr std::string_view kText = "TEXT NOT NULL";
constexpr std::string_view kTextOrEmpty = "TEXT NOT NULL DEFAULT ''";
constexpr std::string_view kNumber = "REAL NOT NULL";
constexpr std::string_view kOptionalNumber = "REAL";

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
    return {sql,     kOptionalNumber, kBrokerFillsVersion, header, K::OptionalNumber, nullptr,
            nullptr, member};
}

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

const auto kGridFields = [] {
    std::vector<const JournalField*> shown;
    for (const JournalField& f : kFields)
        if (f.inGrid()) shown.push_back(&f);
    std::ranges::sort(shown, {}, [](const JournalField* f) { return f->grid.column; });
    return shown;
}();

constexpr std::array<std::string_view, 3> kMarketCodes{"stocks", "futures", "forex"};
constexpr std::array<std::string_view, 2> kSideCodes{"long", "short"};
constexpr std::array<std::string_view, 4> kStateCodes{"plan", "open", "closed", "cancelled"};

// The number a text field holds in the CSV, or the reason it holds none.
std::string numberOf(std::string_view cell, char fileSep, char sep, Real& value) {
    if (!isNumberCell(cell, fileSep, sep)) return say("JournalCsv", "не число");
    value = numberCell(cell, fileSep, sep);
    if (!(std::fabs(value) < kLargestJournalNumber))
        return fill(say("JournalCsv", "число «%1» слишком велико для журнала"),
                    {shortenedForMessage(cell)});
    return {};
}

// A text field as the trader reads it: the verdict and the limits broken in words, which the
// file keeps as codes.
std::string textOf(const JournalField& field, const JournalEntry& e, char sep) {
    if (field.text == &E::verdict) return shownVerdict(e.verdict, e.market, e.side);
    if (field.text == &E::brokenLimits) return shownBreaches(e.brokenLimits, sep);
    return e.*field.text;
}

} // namespace

std::span<const JournalField> journalFields() {
    return kFields;
}

namespace {

std::uint64_t bitOf(const JournalField& field) {
    static_assert(kFields.size() <= 64, "one bit of JournalEntry::notNumbers per field");
    return std::uint64_t{1} << (&field - kFields.data());
}

void markUnread(JournalEntry& e, const JournalField& field, bool unread) {
    if (unread)
        e.notNumbers |= bitOf(field);
    else
        e.notNumbers &= ~bitOf(field);
}

// A number column holding a text keeps no value and says so; an empty one is no value. An
// infinity another tool wrote is no figure either: it would reach every sum it is in.
bool readNumber(const ColumnValue& value, const JournalField& field, JournalEntry& e) {
    const bool number = value.isNumber() && std::isfinite(value.real());
    markUnread(e, field, !number && !value.isNull());
    return number;
}

bool isTags(const JournalField& f) {
    return f.sqlName == "tags";
}

} // namespace

bool isOutcome(const JournalField& f) {
    return f.sqlName == "exit_price" || f.sqlName == "result_money" || f.sqlName == "result_r" ||
           f.kind == K::Exits;
}

bool isNumberField(const JournalField& f) {
    return f.kind == K::Number || f.kind == K::OptionalNumber;
}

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

const char* unreadMark(const JournalField& field) {
    return isNumberField(field) ? kNotANumber : kCellNotRead;
}

bool holdsNoNumber(const JournalEntry& entry, const JournalField& field) {
    return (entry.notNumbers & bitOf(field)) != 0;
}

void numberWritten(JournalEntry& entry, const JournalField& field) {
    entry.notNumbers &= ~bitOf(field);
}

std::span<const JournalField* const> gridFields() {
    return kGridFields;
}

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

std::string_view marketCode(MarketTab market) {
    return kMarketCodes[static_cast<std::size_t>(tabIndexOf(market))];
}

std::optional<MarketTab> marketOfCode(std::string_view code) {
    for (std::size_t i = 0; i < kMarketCodes.size(); ++i)
        if (code == kMarketCodes[i]) return marketTabOf(static_cast<int>(i));
    return std::nullopt;
}

std::string_view sideCode(PositionSide side) {
    return kSideCodes[side == PositionSide::Long ? 0 : 1];
}

std::optional<PositionSide> sideOfCode(std::string_view code) {
    if (code == kSideCodes[0]) return PositionSide::Long;
    if (code == kSideCodes[1]) return PositionSide::Short;
    return std::nullopt;
}

std::string_view stateCode(EntryState state) {
    return kStateCodes[static_cast<std::size_t>(state)];
}

std::optional<EntryState> stateOfCode(std::string_view code) {
    for (const EntryState s : kEntryStates)
        if (code == stateCode(s)) return s;
    return std::nullopt;
}

const std::string& stateWord(EntryState state) {
    static const std::array<std::string, 4> words{
        SAY_NOOP("Journal", "План"), SAY_NOOP("Journal", "Открыта"), SAY_NOOP("Journal", "Закрыта"),
        SAY_NOOP("Journal", "Отменена")};
    return words[static_cast<std::size_t>(state)];
}

std::optional<EntryState> stateOfWord(std::string_view word) {
    for (const EntryState s : kEntryStates)
        if (word == stateWord(s)) return s;
    return std::nullopt;
}

const std::string& marketWord(MarketTab market) {
    static const std::array<std::string, 3> words{marketName(MarketTab::Stocks),
                                                  marketName(MarketTab::Futures),
                                                  marketName(MarketTab::Forex)};
    return words[static_cast<std::size_t>(tabIndexOf(market))];
}

const std::string& sideWord(PositionSide side) {
    static const std::array<std::string, 2> words{sideName(PositionSide::Long),
                                                  sideName(PositionSide::Short)};
    return words[side == PositionSide::Long ? 0 : 1];
}

std::string csvCell(const JournalField& field, const JournalEntry& e, char sep) {
    switch (field.kind) {
    // A text a spreadsheet would run as a formula goes out as text; a number with the digits
    // that read back the very value stored.
    case K::Text:
        return spreadsheetText(textOf(field, e, sep));
    case K::Number:
        // A value the file did not hold as a number goes out empty, never as a made-up 0.
        if (holdsNoNumber(e, field)) return {};
        return exactNumberCell(e.*field.number, sep);
    case K::OptionalNumber:
        return e.*field.optional ? exactNumberCell(*(e.*field.optional), sep) : std::string();
    case K::Market:
        return marketWord(e.market);
    case K::Side:
        return sideWord(e.side);
    case K::Targets:
        return targetsText(e.targets, sep);
    case K::State:
        return stateWord(e.state);
    case K::Exits:
        return exitsText(e.exits, sep);
    }
    return {};
}

std::string readCsvCell(const JournalField& field, std::string_view cell, char fileSep, char sep,
                        JournalEntry& e) {
    switch (field.kind) {
    case K::Text:
        e.*field.text = textFromSpreadsheet(cell);
        return {};
    case K::Number: {
        Real value = 0;
        std::string fault = numberOf(cell, fileSep, sep, value);
        if (fault.empty()) e.*field.number = static_cast<double>(value);
        return fault;
    }
    case K::OptionalNumber: {
        if (cell.empty()) return {};
        Real value = 0;
        std::string fault = numberOf(cell, fileSep, sep, value);
        if (fault.empty()) e.*field.optional = static_cast<double>(value);
        return fault;
    }
    case K::Market:
        for (const MarketTab m : {MarketTab::Stocks, MarketTab::Futures, MarketTab::Forex})
            if (cell == marketWord(m)) return e.market = m, std::string();
        return fill(say("JournalCsv", "неизвестный рынок «%1»"), {shortenedForMessage(cell)});
    case K::Side:
        if (const auto side = positionSideOf(cell)) return e.side = *side, std::string();
        return say("JournalCsv", "не «Лонг» и не «Шорт»");
    case K::Targets:
        if (auto legs = targetsOfText(cell)) return e.targets = std::move(*legs), std::string();
        return say("JournalCsv", "не цели вида «110 — 60 %; 125 — 40 %»");
    case K::State:
        if (const auto state = stateOfWord(cell)) return e.state = *state, std::string();
        return say("JournalCsv", "состояние не «План», «Открыта», «Закрыта» или «Отменена»");
    case K::Exits:
        if (auto exits = exitsOfText(cell)) return e.exits = std::move(*exits), std::string();
        return say("JournalCsv",
                   "не выходы вида «116 — 60 % — 05.03.2026; 125 — 40 % — 07.03.2026»");
    }
    return {};
}

void bindField(Statement& s, int index, const JournalField& field, const JournalEntry& e) {
    switch (field.kind) {
    case K::Text:
        return s.bindText(index, e.*field.text);
    case K::Number:
        return s.bindReal(index, e.*field.number);
    case K::OptionalNumber:
        return s.bindReal(index, e.*field.optional);
    case K::Market:
        return s.bindText(index, marketCode(e.market));
    case K::Side:
        return s.bindText(index, sideCode(e.side));
    case K::Targets:
        return s.bindText(index, storedTargets(e.targets));
    case K::State:
        return s.bindText(index, stateCode(e.state));
    case K::Exits:
        return s.bindText(index, storedExits(e.exits));
    }
}

const std::string& entryInsertSql() {
    static const std::string sql = [] {
        std::string marks;
        for (std::size_t i = 0; i < journalFields().size(); ++i)
            marks += i == 0 ? "?" : ",?";
        return "INSERT INTO entries (" + journalColumns() + ") VALUES (" + marks + ")";
    }();
    return sql;
}

int bindEntry(Statement& s, const JournalEntry& e) {
    int index = 1;
    for (const JournalField& f : journalFields())
        bindField(s, index++, f, e);
    return index;
}

bool readField(const Statement& s, int column, const JournalField& field, JournalEntry& e) {
    const ColumnValue value = s.column(column);
    switch (field.kind) {
    case K::Text:
        if (isTags(field)) {
            // Tags by the ten thousand (another tool wrote them) would hold the window: the entry
            // is shown without them, marked.
            const bool tooMany = value.text().size() > kMaxStoredTagsBytes;
            markUnread(e, field, tooMany);
            if (tooMany) return e.tags.clear(), true;
        }
        e.*field.text = value.text();
        return true;
    case K::Number:
        e.*field.number = readNumber(value, field, e) ? value.real() : 0;
        return true;
    case K::OptionalNumber:
        if (readNumber(value, field, e))
            e.*field.optional = value.real();
        else
            e.*field.optional = std::nullopt;
        return true;
    case K::Market: {
        const auto market = marketOfCode(value.text());
        if (market) e.market = *market;
        return market.has_value();
    }
    case K::Side: {
        const auto side = sideOfCode(value.text());
        if (side) e.side = *side;
        return side.has_value();
    }
    case K::Targets: {
        // Targets that cannot be read damage their entry alone, as its parts do.
        const std::string_view stored = s.text(column);
        auto legs = stored.empty() ? std::vector<TargetLeg>() : targetsOfStored(stored);
        markUnread(e, field, !legs);
        e.targets = legs ? std::move(*legs) : std::vector<TargetLeg>();
        return true;
    }
    case K::State: {
        const auto state = stateOfCode(value.text());
        if (state) e.state = *state;
        return state.has_value();
    }
    case K::Exits: {
        // Parts that cannot be read damage their entry alone: it is shown marked, with none.
        const std::string_view stored = s.text(column);
        auto exits = stored.empty() ? std::vector<PartialExit>() : exitsOfStored(stored);
        markUnread(e, field, !exits);
        e.exits = exits ? std::move(*exits) : std::vector<PartialExit>();
        return true;
    }
    }
    return false;
}

} // namespace pelorix
