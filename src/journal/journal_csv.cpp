#include "journal/journal_csv.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "journal/journal_fields.h"

#include <algorithm>

namespace pelorix {

namespace {

// The journal's columns before it kept the trades' states.
constexpr std::size_t kColumnsBeforeStates = 25;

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
    if (e.riskMoney < 0) return "отрицательный риск";
    // The legs as the trade analysis window takes them: each a share above 0 and at most 100 %,
    // together the whole position to the hundredth.
    Real shares = 0;
    for (const TargetLeg& leg : e.targets) {
        if (!(leg.sharePercent > 0 && leg.sharePercent <= 100))
            return "доля цели должна быть больше 0 и не больше 100 %";
        shares += leg.sharePercent;
    }
    if (!e.targets.empty() && roundDecimalTo2(shares) != 100) return "доли целей в сумме не 100 %";
    const bool anyOutcome = e.exitPrice || !e.exitDate.empty() || e.resultMoney;
    if (anyOutcome && !(e.exitPrice && e.resultMoney && isTimestamp(e.exitDate, false)))
        return "итог сделки неполон: нужны цена выхода, дата выхода (ГГГГ-ММ-ДД) и результат";
    if (anyOutcome != (e.state == EntryState::Closed))
        return anyOutcome ? "у сделки с итогом состояние не «Закрыта»"
                          : "состояние «Закрыта» без итога сделки";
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
    for (const JournalField& f : journalFields())
        cells.emplace_back(f.header);
    std::string out = std::string(kUtf8Bom) + csvRow(cells);
    for (const JournalEntry* entry : entries) {
        cells.clear();
        for (const JournalField& f : journalFields())
            cells.push_back(csvCell(f, *entry, sep));
        out += csvRow(cells);
    }
    return out;
}

JournalImport readJournalCsv(std::string_view bytes, char sep) {
    const CsvDocument doc = readCsv(bytes);
    // A file exported before the journal knew the trades' states has the columns of then: the
    // same first ones, in the same order.
    const std::size_t columns = doc.records.empty() ? 0 : doc.records[0].cells.size();
    const auto fields = journalFields().first(std::min(columns, journalFields().size()));
    bool header = fields.size() == journalFields().size() || fields.size() == kColumnsBeforeStates;
    for (std::size_t i = 0; header && i < fields.size(); ++i)
        header = doc.records[0].cells[i] == fields[i].header;
    if (!header)
        throw AppError("Это не файл журнала: в первой строке нет заголовка из " +
                       std::to_string(journalFields().size()) + " столбцов журнала");
    JournalImport result;
    for (std::size_t r = 1; r < doc.records.size(); ++r) {
        const CsvRecord& rec = doc.records[r];
        auto refuse = [&](std::string reason) {
            result.refused.push_back({rec.line, std::move(reason)});
        };
        if (rec.cells.size() != fields.size()) {
            refuse("столбцов " + std::to_string(rec.cells.size()) + " вместо " +
                   std::to_string(fields.size()));
            continue;
        }
        JournalEntry e;
        std::string fault;
        for (std::size_t i = 0; i < fields.size() && fault.empty(); ++i) {
            const std::string& cell = rec.cells[i];
            if (cell.size() > kMaxCellBytes)
                fault =
                    "слишком длинное значение в столбце «" + std::string(fields[i].header) + "»";
            else
                fault = readCsvCell(fields[i], cell, doc.separator, sep, e);
        }
        if (fields.size() == kColumnsBeforeStates && e.exitPrice) e.state = EntryState::Closed;
        if (fault.empty()) fault = faultOf(e);
        if (fault.empty())
            result.accepted.push_back(std::move(e));
        else
            refuse(std::move(fault));
    }
    return result;
}

} // namespace pelorix
