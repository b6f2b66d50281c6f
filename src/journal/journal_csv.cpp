#include "journal/journal_csv.h"

#include "base/app_error.h"
#include "base/numbers.h"

#include <array>
#include <functional>

namespace pelorix {

namespace {

// One column: its header and how an entry's value becomes a cell and back.
struct Column {
    const char* header;
    enum Kind { Text, Number, OptionalNumber } kind;
    std::string JournalEntry::*text = nullptr;
    Real JournalEntry::*number = nullptr;
    std::optional<Real> JournalEntry::*optional = nullptr;
};

const std::array<Column, 25> kColumns{{
    {"Дата", Column::Text, &JournalEntry::savedAt},
    {"Рынок", Column::Text, &JournalEntry::market},
    {"Инструмент", Column::Text, &JournalEntry::instrument},
    {"Позиция", Column::Text, &JournalEntry::side},
    {"Вход", Column::Number, nullptr, &JournalEntry::entry},
    {"Стоп", Column::Number, nullptr, &JournalEntry::stop},
    {"Цель", Column::Number, nullptr, &JournalEntry::target},
    {"Цели", Column::Text, &JournalEntry::targets},
    {"Объём", Column::Number, nullptr, &JournalEntry::requestedSize},
    {"Оптимальный объём", Column::OptionalNumber, nullptr, nullptr, &JournalEntry::optimalSize},
    {"Риск, %", Column::Number, nullptr, &JournalEntry::riskPercent},
    {"Риск", Column::Number, nullptr, &JournalEntry::riskMoney},
    {"Доходность, %", Column::Number, nullptr, &JournalEntry::yieldPercent},
    {"Доходность", Column::Number, nullptr, &JournalEntry::yieldMoney},
    {"Валюта", Column::Text, &JournalEntry::currency},
    {"Вывод", Column::Text, &JournalEntry::verdict},
    {"Стоимость единицы цены", Column::Number, nullptr, &JournalEntry::valuePerPrice},
    {"Издержки входа", Column::Number, nullptr, &JournalEntry::entryCost},
    {"Издержки выхода", Column::Number, nullptr, &JournalEntry::exitCostFixed},
    {"Издержки выхода на единицу цены", Column::Number, nullptr, &JournalEntry::exitCostPerPrice},
    {"Цена выхода", Column::OptionalNumber, nullptr, nullptr, &JournalEntry::exitPrice},
    {"Дата выхода", Column::Text, &JournalEntry::exitDate},
    {"Заметка", Column::Text, &JournalEntry::note},
    {"Результат", Column::OptionalNumber, nullptr, nullptr, &JournalEntry::resultMoney},
    {"Результат, R", Column::OptionalNumber, nullptr, nullptr, &JournalEntry::resultR},
}};

bool isDigits(std::string_view s, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    return true;
}

// "YYYY-MM-DD", optionally followed by " HH:MM:SS" when `withTime`.
bool isTimestamp(std::string_view s, bool withTime) {
    const bool day = s.size() >= 10 && isDigits(s, 0, 4) && s[4] == '-' && isDigits(s, 5, 2) &&
                     s[7] == '-' && isDigits(s, 8, 2);
    if (!withTime) return day && s.size() == 10;
    return day && s.size() == 19 && s[10] == ' ' && isDigits(s, 11, 2) && s[13] == ':' &&
           isDigits(s, 14, 2) && s[16] == ':' && isDigits(s, 17, 2);
}

// Why `e` is no entry the journal could have saved; empty when it is one.
std::string faultOf(const JournalEntry& e) {
    if (!isTimestamp(e.savedAt, true)) return "дата не в виде ГГГГ-ММ-ДД ЧЧ:ММ:СС";
    if (e.market != "Акции" && e.market != "Фьючерсы" && e.market != "Forex")
        return "неизвестный рынок «" + e.market + "»";
    if (e.side != "Лонг" && e.side != "Шорт") return "позиция не «Лонг» и не «Шорт»";
    if (e.riskMoney < 0) return "отрицательный риск";
    const bool anyOutcome = e.exitPrice || !e.exitDate.empty() || e.resultMoney;
    if (anyOutcome && !(e.exitPrice && e.resultMoney && isTimestamp(e.exitDate, false)))
        return "итог сделки неполон: нужны цена выхода, дата выхода (ГГГГ-ММ-ДД) и результат";
    return {};
}

} // namespace

std::string journalCsv(const std::vector<JournalEntry>& entries, char sep) {
    std::vector<const JournalEntry*> refs;
    refs.reserve(entries.size());
    for (const JournalEntry& e : entries)
        refs.push_back(&e);
    return journalCsv(refs, sep);
}

std::string journalCsv(const std::vector<const JournalEntry*>& entries, char sep) {
    std::vector<std::string> cells;
    for (const Column& c : kColumns)
        cells.emplace_back(c.header);
    std::string out = std::string(kUtf8Bom) + csvRow(cells);
    for (const JournalEntry* entry : entries) {
        const JournalEntry& e = *entry;
        cells.clear();
        for (const Column& c : kColumns) {
            if (c.kind == Column::Text)
                cells.push_back(e.*c.text);
            else if (c.kind == Column::Number)
                cells.push_back(formatNumber(e.*c.number, sep));
            else
                cells.push_back(e.*c.optional ? formatNumber(*(e.*c.optional), sep) : "");
        }
        out += csvRow(cells);
    }
    return out;
}

JournalImport readJournalCsv(std::string_view bytes, char sep) {
    const CsvDocument doc = readCsv(bytes);
    bool header = !doc.records.empty() && doc.records[0].cells.size() == kColumns.size();
    for (std::size_t i = 0; header && i < kColumns.size(); ++i)
        header = doc.records[0].cells[i] == kColumns[i].header;
    if (!header)
        throw AppError("Это не файл журнала: в первой строке нет заголовка из " +
                       std::to_string(kColumns.size()) + " столбцов журнала");
    JournalImport result;
    for (std::size_t r = 1; r < doc.records.size(); ++r) {
        const CsvRecord& rec = doc.records[r];
        auto refuse = [&](std::string reason) {
            result.refused.push_back({rec.line, std::move(reason)});
        };
        if (rec.cells.size() != kColumns.size()) {
            refuse("столбцов " + std::to_string(rec.cells.size()) + " вместо " +
                   std::to_string(kColumns.size()));
            continue;
        }
        JournalEntry e;
        std::string fault;
        for (std::size_t i = 0; i < kColumns.size() && fault.empty(); ++i) {
            const Column& c = kColumns[i];
            const std::string& cell = rec.cells[i];
            if (cell.size() > kMaxCellBytes)
                fault = std::string("слишком длинное значение в столбце «") + c.header + "»";
            else if (c.kind == Column::Text)
                e.*c.text = cell;
            else if (c.kind == Column::OptionalNumber && cell.empty())
                e.*c.optional = std::nullopt;
            else if (!isNumberCell(cell, doc.separator, sep))
                fault = std::string("в столбце «") + c.header + "» не число";
            else if (c.kind == Column::Number)
                e.*c.number = numberCell(cell, doc.separator, sep);
            else
                e.*c.optional = numberCell(cell, doc.separator, sep);
        }
        if (fault.empty()) fault = faultOf(e);
        if (fault.empty())
            result.accepted.push_back(std::move(e));
        else
            refuse(std::move(fault));
    }
    return result;
}

} // namespace pelorix
