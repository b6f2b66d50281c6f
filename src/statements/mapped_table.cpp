#include "base/text.h"

#include "base/say.h"
#include "formats/csv.h"
#include "statements/mapped_fields.h"
#include "statements/statement_readers.h"
#include "statements/statement_values.h"

#include <algorithm>

namespace pelorix {

namespace {

// The separator of a table: of a tab, `;` and `,`, the one its first line holds most often
// outside quotes (a tab before `;` before `,` when as many).
char delimiterOf(std::string_view bytes) {
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (char c : bytes) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\r' || c == '\n') break;
        tabs += c == '\t';
        semicolons += c == ';';
        commas += c == ',';
    }
    if (tabs == 0 && semicolons == 0 && commas == 0)
        throw AppError(say("Statements", "Файл не распознан: ожидался отчёт брокера (XLSX, HTML) "
                                         "или таблица сделок (CSV, TSV) со строкой заголовков, где "
                                         "столбцы разделены табуляцией, «;» или «,»"));
    if (tabs >= semicolons && tabs >= commas) return '\t';
    return semicolons >= commas ? ';' : ',';
}

// The first line of the file, quoted line breaks kept: all the titles need.
std::string_view firstLine(std::string_view bytes) {
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"') quoted = !quoted;
        if (!quoted && (bytes[i] == '\r' || bytes[i] == '\n')) return bytes.substr(0, i);
    }
    return bytes;
}

std::vector<std::string> titlesOf(const CsvRecord& record) {
    std::vector<std::string> titles;
    for (const std::string& cell : record.cells)
        titles.push_back(trimmed(cell));
    return titles;
}

std::string fieldTitle(std::string_view code) {
    for (const MappedField& f : kMappedFields)
        if (f.code == code) return say("Statements", std::string(f.title).c_str());
    return std::string(code);
}

// The column of each field the mapping names, found by its title (case and blanks aside).
std::map<std::string, int> columnsOf(const std::vector<std::string>& titles,
                                     const ColumnMapping& mapping) {
    std::vector<std::string> keys;
    for (const std::string& t : titles)
        keys.push_back(titleKey(t));
    std::map<std::string, int> columns;
    for (const MappedField& f : kMappedFields) {
        const auto named = mapping.columns.find(std::string(f.code));
        if (named == mapping.columns.end() || named->second.empty()) {
            if (f.required)
                throw AppError(
                    fill(say("Statements", "В сопоставлении «%1» не выбран столбец для поля «%2»"),
                         {mapping.name, say("Statements", std::string(f.title).c_str())}));
            continue;
        }
        const auto at = std::find(keys.begin(), keys.end(), titleKey(named->second));
        if (at == keys.end())
            throw AppError(fill(say("Statements", "В файле нет столбца «%1» (поле «%2» "
                                                  "сопоставления «%3»)"),
                                {shortenedForMessage(named->second),
                                 say("Statements", std::string(f.title).c_str()), mapping.name}));
        columns[std::string(f.code)] = static_cast<int>(at - keys.begin());
    }
    return columns;
}

class RowReader {
public:
    RowReader(const std::map<std::string, int>& columns, const TableRow& row)
        : columns_(columns), row_(row) {}

    std::string text(const char* code) const {
        const auto at = columns_.find(code);
        return at == columns_.end() ? std::string() : cellText(row_, at->second);
    }
    double figure(const char* code, bool mayBeEmpty) const {
        const std::string cell = text(code);
        if (cell.empty() && mayBeEmpty) return 0;
        const auto value = statementNumber(cell);
        if (!value)
            throw Refusal(
                cell.empty()
                    ? pelorix::fill(say("Statements", "Не указано: «%1»"), {fieldTitle(code)})
                    : pelorix::fill(say("Statements", "«%1» «%2» — не число"),
                                    {fieldTitle(code), shortenedForMessage(cell)}));
        return *value;
    }

private:
    const std::map<std::string, int>& columns_;
    const TableRow& row_;
};

BrokerFill fillOf(const RowReader& r, const ColumnMapping& mapping, int line) {
    BrokerFill f;
    f.line = line;
    f.unit = mapping.unit;
    f.tradeNumber = codeText(r.text("number"));
    if (f.tradeNumber.empty()) throw Refusal(say("Statements", "Не указан номер сделки"));
    const std::string side = r.text("side");
    const auto sideRead = sideWord(side);
    if (!sideRead)
        throw Refusal(fill(say("Statements", "Направление «%1» — не покупка и не продажа"),
                           {shortenedForMessage(side)}));
    f.side = *sideRead;
    const std::string date = r.text("date"), time = r.text("time");
    const auto moment = date.empty() ? statementMoment(time) : momentOf(date, time);
    if (!moment)
        throw Refusal(fill(say("Statements", "Дата и время сделки «%1» не читаются"),
                           {shortenedForMessage(trimmed(date + " " + time))}));
    f.time = moment->size() == 10 ? *moment + " 00:00:00" : *moment;
    f.instrument = r.text("instrument");
    if (f.instrument.empty()) throw Refusal(say("Statements", "Не указан инструмент"));
    f.price = r.figure("price", false);
    f.quantity = r.figure("quantity", false);
    // Some terminals write a sale's quantity with a minus: the side says it already.
    if (f.quantity < 0) f.quantity = -f.quantity;
    if (f.quantity == 0) throw Refusal(say("Statements", "Количество должно быть больше нуля"));
    f.fees = r.figure("fee", true) + r.figure("fee2", true) + r.figure("fee3", true);
    f.account = codeText(r.text("account"));
    f.feeCurrency = f.priceCurrency = r.text("currency");
    return f;
}

} // namespace

std::vector<std::string> tableTitles(std::string_view bytes) {
    const std::string_view line = firstLine(bytes);
    const CsvDocument doc = readCsv(line, delimiterOf(line));
    if (doc.records.empty())
        throw AppError(say("Statements", "Файл пуст: в нём нет строки заголовков таблицы"));
    return titlesOf(doc.records.front());
}

StatementRead readMappedTable(std::string_view bytes, const ColumnMapping& mapping) {
    const CsvDocument doc = readCsv(bytes, delimiterOf(firstLine(bytes)));
    if (doc.records.empty())
        throw AppError(say("Statements", "Файл пуст: в нём нет строки заголовков таблицы"));
    const std::vector<std::string> titles = titlesOf(doc.records.front());
    const std::map<std::string, int> columns = columnsOf(titles, mapping);
    StatementRead read;
    read.source = StatementSource::MappedTable;
    for (std::size_t i = 1; i < doc.records.size(); ++i) {
        const CsvRecord& record = doc.records[i];
        const TableRow row{static_cast<int>(record.line), record.cells};
        if (filledCells(row) == 0 || titlesOf(record) == titles) continue;
        const RowReader r(columns, row);
        // A line of totals under the table: no trade's number, no instrument.
        if (r.text("number").empty() && r.text("instrument").empty()) continue;
        try {
            read.fills.push_back(fillOf(r, mapping, row.line));
        } catch (const Refusal& refusal) {
            read.refused.push_back({row.line, refusal.message()});
        }
    }
    if (!read.fills.empty()) read.account = read.fills.front().account;
    return read;
}

} // namespace pelorix
