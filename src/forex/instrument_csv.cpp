/*
 * Exports forex instruments to CSV and imports them back through a job that checks first and
 * writes after. instrumentsCsv writes a BOM, the header and one row per instrument.
 * readInstrumentsCsv checks the header, judges each line with faultOf and for repeated names, and
 * splits the lines into accepted and refused. planInstrumentImport compares the accepted lines
 * with the stored rows by case-folded name and counts them as added, unchanged or differing.
 * CheckedInstruments shows that plan in the preview, and writeInstruments stores it in one
 * transaction. instrumentImportJob reads the stored rows once, when the job is made.
 */
#include "forex/instrument_csv.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/forex_instrument.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "base/text.h"
#include "formats/csv_fault.h"
#include "import/csv_flow.h"
#include "import/import_preview.h"
#include "storage/connection.h"
#include "storage/database_error.h"
#include "storage/reference_database.h"
#include "storage/statement.h"

#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace pelorix {

namespace {

// The first record must equal this list exactly. Its order fixes which cell index holds the name,
// type, step and spread.
const std::vector<std::string> kHeader = {"Инструмент", "Тип", "Шаг цены", "Спред"};

// A missing value becomes an empty cell.
std::string numberText(const std::optional<double>& v, char sep) {
    return v ? exactNumberCell(*v, sep) : std::string();
}

// Instrument names are told apart as the trader reads them: "eur/usd" is EUR/USD.
std::string nameKey(std::string_view name) {
    // Used only as a map key, in readInstrumentsCsv and planInstrumentImport; stored names keep
    // their own case.
    std::string key(name);
    for (char& c : key)
        c = asciiUpper(c);
    return key;
}

bool hasControlCharacter(std::string_view text) {
    // Rejects bytes below 0x20 and DEL; bytes from 0x80 up, such as Cyrillic letters, pass.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The name as the file means it: the blanks around it dropped, a spreadsheet's guard taken off.
std::string nameIn(const std::string& cell) {
    // Trimmed both before and after the spreadsheet guard is removed, so blanks on either side of
    // the guard are dropped.
    return trimmed(textFromSpreadsheet(trimmed(cell)));
}

// Why a line of the file is refused, by the editor's own rules.
enum class LineFault {
    // The order of these values must match kReasons in describe, which is indexed by them.
    NoName,           // no instrument's name
    ControlCharacter, // a tab, a line break or another control character in the name
    PairType,         // %1 is no pair kind
    NotANumber,
    StepRange,   // outside %1
    SpreadRange, // below zero or over a million
    Repeated     // the instrument was given on line %1
};

// The reason the trader reads, with its figures.
std::string describe(LineFault fault, std::initializer_list<std::string_view> figures = {}) {
    static constexpr const char* kReasons[] = {
        SAY_NOOP("ForexCsv", "нет названия инструмента"),
        SAY_NOOP("ForexCsv", "в названии есть табуляция, перевод строки или другой служебный знак"),
        SAY_NOOP("ForexCsv", "«%1» — не «прямая», не «обратная» и не «кросс-курс»"),
        SAY_NOOP("ForexCsv", "не число"),
        SAY_NOOP("ForexCsv", "шаг цены должен быть %1"),
        SAY_NOOP("ForexCsv", "спред должен быть не меньше нуля и не больше 1000000"),
        SAY_NOOP("ForexCsv", "инструмент уже задан в строке %1")};
    // The enum value is used directly as the index into kReasons.
    return fill(say("ForexCsv", kReasons[static_cast<std::size_t>(fault)]), figures);
}

// What is wrong with a line: the field at fault (empty for the line as a whole) and why; an
// empty reason when nothing is.
RefusedLine faultOf(const std::vector<std::string>& cells, char fileSep, char sep) {
    // Checks run in order and the first failure is the only reason given. The cell count is
    // checked first, so cells[0] to cells[3] exist for every later test. The line number is left
    // at 0 for the caller to fill in.
    if (cells.size() != kHeader.size())
        return {0, {}, cellCountReason(cells.size(), kHeader.size())};
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].size() > kMaxCellBytes) return {0, kHeader[i], tooLongCellReason()};
    const std::string name = nameIn(cells[0]);
    if (name.empty()) return {0, kHeader[0], describe(LineFault::NoName)};
    if (hasControlCharacter(name)) return {0, kHeader[0], describe(LineFault::ControlCharacter)};
    // The type is checked on the raw cell; readInstrumentsCsv stores that same raw text.
    if (!pairTypeOf(cells[1]))
        return {0, kHeader[1], describe(LineFault::PairType, {shortenedForMessage(cells[1])})};
    // Each number is checked with isNumberCell before numberCell reads it, so numberCell only ever
    // gets text that passed.
    if (!isNumberCell(cells[2], fileSep, sep))
        return {0, kHeader[2], describe(LineFault::NotANumber)};
    if (!priceStepUsable(numberCell(cells[2], fileSep, sep)))
        return {0, kHeader[2], describe(LineFault::StepRange, {priceStepRange(sep)})};
    if (!isNumberCell(cells[3], fileSep, sep))
        return {0, kHeader[3], describe(LineFault::NotANumber)};
    if (!spreadUsable(numberCell(cells[3], fileSep, sep)))
        return {0, kHeader[3], describe(LineFault::SpreadRange)};
    // An empty reason means the line is acceptable.
    return {};
}

void exec(sqlite3* db, const char* sql, Connection& connection) {
    // Runs the statement with the connection's failure handler.
    executeSql(db, sql, connection.failure());
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

std::string instrumentsCsv(const std::vector<InstrumentRow>& rows, char sep) {
    // The BOM comes first, then the header row.
    std::string out = std::string(kUtf8Bom) + csvRow(kHeader);
    for (const InstrumentRow& r : rows)
        out += csvRow({spreadsheetText(r.name), r.kind, numberText(r.priceStep, sep),
                       numberText(r.spread, sep)});
    return out;
}

InstrumentImport readInstrumentsCsv(std::string_view bytes, char sep, CheckProgress& progress) {
    const CsvDocument doc = readCsv(bytes);
    // A wrong header refuses the whole file with an AppError, and no line is judged.
    if (doc.records.empty() || doc.records[0].cells != kHeader)
        throw AppError(say("ForexCsv", "Это не файл инструментов: в первой строке нет заголовка "
                                       "«Инструмент;Тип;Шаг цены;Спред»"));
    // Progress counts every record, including the header.
    progress.begin(doc.records.size());
    InstrumentImport result;
    std::map<std::string, std::size_t> lineOf;
    for (std::size_t r = 1; r < doc.records.size(); ++r) {
        progress.at(r);
        const CsvRecord& rec = doc.records[r];
        RefusedLine fault = faultOf(rec.cells, doc.separator, sep);
        // Only lines with no other fault enter lineOf, so a refused line never blocks a later
        // valid line with the same name. The first valid occurrence wins.
        if (fault.reason.empty()) {
            const auto [at, fresh] = lineOf.emplace(nameKey(nameIn(rec.cells[0])), rec.line);
            if (!fresh)
                fault = {0, kHeader[0],
                         describe(LineFault::Repeated, {std::to_string(at->second)})};
        }
        if (!fault.reason.empty()) {
            // Set here because faultOf does not know the line number.
            fault.line = rec.line;
            result.refused.push_back(std::move(fault));
            continue;
        }
        // The stored name is the trimmed one from nameIn.
        result.accepted.push_back({nameIn(rec.cells[0]), rec.cells[1],
                                   numberCell(rec.cells[2], doc.separator, sep),
                                   numberCell(rec.cells[3], doc.separator, sep)});
    }
    return result;
}

std::vector<InstrumentRow> storedInstruments(Connection& connection) {
    connection.open();
    const std::string table = quoteIdentifier(kInstrumentTable);
    // rowid order keeps the table's own insertion order for export and for the preview.
    Statement q(connection.db(),
                "SELECT currency, type, Price_step, spread FROM " + table + " ORDER BY rowid",
                connection.file());
    std::vector<InstrumentRow> rows;
    while (q.step()) {
        InstrumentRow row;
        auto text = [&](int c) { return q.value(c).text; }; // Null as the empty text
        auto number = [&](int c) -> std::optional<double> {
            const FieldValue v = q.value(c);
            // Integer and real cells both give a double; text or null gives none.
            if (v.kind == FieldValue::Kind::Float) return v.real;
            if (v.kind == FieldValue::Kind::Integer) return static_cast<double>(v.integer);
            return std::nullopt;
        };
        row.name = text(0);
        row.kind = text(1);
        row.priceStep = number(2);
        row.spread = number(3);
        rows.push_back(std::move(row));
    }
    return rows;
}

ImportCounts writeInstruments(Connection& connection, const std::vector<InstrumentRow>& rows,
                              bool updateExisting) {
    // The stored rows are keyed by their exact name. Rows coming from planInstrumentImport already
    // carry the table's spelling, so a case-only difference finds its stored row.
    sqlite3* db = connection.forChange();
    std::map<std::string, InstrumentRow> stored;
    for (InstrumentRow& r : storedInstruments(connection))
        stored.emplace(r.name, std::move(r));
    const std::string table = quoteIdentifier(kInstrumentTable);
    ImportCounts counts;
    // The whole batch runs in one transaction: either every row is written or, after the rollback,
    // none is.
    exec(db, "BEGIN IMMEDIATE", connection);
    try {
        for (const InstrumentRow& r : rows) {
            const auto found = stored.find(r.name);
            // An existing row is skipped when updating is off or when it is equal to the stored
            // row, so it counts as neither added nor changed.
            if (found != stored.end() && (!updateExisting || found->second == r)) continue;
            // Columns are listed so that the name is bound last, at 4, in both the INSERT and the
            // UPDATE, letting one set of binds serve both.
            Statement q(db,
                        found == stored.end()
                            ? "INSERT INTO " + table +
                                  " (type, Price_step, spread, currency) VALUES (?, ?, ?, ?)"
                            : "UPDATE " + table +
                                  " SET type = ?, Price_step = ?, spread = ? WHERE currency = ?",
                        connection.failure());
            q.bind(1, FieldValue::ofText(r.kind));
            q.bind(2, r.priceStep ? FieldValue::ofReal(*r.priceStep) : FieldValue());
            q.bind(3, r.spread ? FieldValue::ofReal(*r.spread) : FieldValue());
            q.bind(4, FieldValue::ofText(r.name));
            q.step();
            // Counts reflect the table as read at the start of this call, not the plan's numbers.
            ++(found == stored.end() ? counts.added : counts.changed);
        }
        exec(db, "COMMIT", connection);
        connection.changed();
    } catch (...) {
        // Rolls back only when a transaction is still open, that is, when the failure came before
        // COMMIT took effect.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return counts;
}

InstrumentImportPlan planInstrumentImport(std::string_view bytes, char sep,
                                          const std::vector<InstrumentRow>& stored,
                                          CheckProgress& progress) {
    InstrumentImport file = readInstrumentsCsv(bytes, sep, progress);
    std::map<std::string, const InstrumentRow*> byKey;
    for (const InstrumentRow& r : stored)
        byKey.emplace(nameKey(r.name), &r);
    InstrumentImportPlan plan;
    plan.refused = std::move(file.refused);
    for (InstrumentRow& r : file.accepted) {
        const auto found = byKey.find(nameKey(r.name));
        if (found == byKey.end()) {
            ++plan.added;
        } else {
            // A line for "eur/usd" changes the stored EUR/USD, under the name the table has.
            r.name = found->second->name;
            // Compared after the name has been replaced, so a line differing from the stored row
            // only in the name's case counts as unchanged.
            if (*found->second == r)
                ++plan.unchanged;
            else
                plan.differing.push_back(r.name);
        }
        plan.rows.push_back(std::move(r));
    }
    return plan;
}

namespace {

// The instruments' import as the preview shows it and writes it.
class CheckedInstruments : public CheckedImport {
public:
    CheckedInstruments(Connection& connection, InstrumentImportPlan plan)
        : connection_(connection), plan_(std::move(plan)) {}

    const std::vector<RefusedLine>& refused() const override { return plan_.refused; }

    // The replace choice decides whether the differing rows are counted as replaced; without it
    // they show as 0.
    std::string summary(bool replace) const override {
        std::string text = fill(say("ForexWindow", "Будут добавлены: %1\nБудут заменены: %2"),
                                {std::to_string(plan_.added), std::to_string(replaced(replace))});
        if (plan_.unchanged > 0)
            text += fill(say("ForexWindow", "\nУже есть в справочнике и не изменятся: %1"),
                         {std::to_string(plan_.unchanged)});
        return text;
    }

    // The preview has something to write only when there are added rows, or replaced rows when
    // replace is on.
    bool changes(bool replace) const override { return plan_.added + replaced(replace) > 0; }

    std::string replaceable() const override {
        if (plan_.differing.empty()) return {};
        // At most 8 names are listed. For 11 differing rows, 8 are named and the remaining 3 are
        // counted.
        constexpr std::size_t kNamed = 8;
        std::vector<std::string> named(
            plan_.differing.begin(),
            plan_.differing.begin() +
                static_cast<std::ptrdiff_t>(std::min(kNamed, plan_.differing.size())));
        std::string text = fill(
            say("ForexWindow", "Уже есть в справочнике с другими значениями: %1"), {joined(named)});
        if (plan_.differing.size() > kNamed)
            text += fill(say("ForexWindow", " и ещё %1"),
                         {std::to_string(plan_.differing.size() - kNamed)});
        return text + ".";
    }

    std::string write(bool replace) override {
        // replace is passed as updateExisting, so differing rows are only changed when the trader
        // agrees to it.
        const ImportCounts counts = writeInstruments(connection_, plan_.rows, replace);
        return fill(say("ForexWindow",
                        "Справочник инструментов Forex обновлён: добавлено %1, заменено %2."),
                    {std::to_string(counts.added), std::to_string(counts.changed)});
    }

private:
    // Without replace, differing rows are left as they are.
    std::size_t replaced(bool replace) const { return replace ? plan_.differing.size() : 0; }

    Connection& connection_;
    InstrumentImportPlan plan_;
};

} // namespace

ImportJob instrumentImportJob(Connection& connection, std::filesystem::path file, char sep,
                              std::function<void(const std::string&)> written) {
    // A shared snapshot, so every copy of the check closure plans against the same rows as they
    // stood when the job was made.
    auto stored = std::make_shared<const std::vector<InstrumentRow>>(storedInstruments(connection));
    ImportJob job;
    job.title = say("ForexWindow", "Импорт инструментов Forex");
    job.question = say("ForexWindow", "Записать в справочник инструментов?");
    job.nothingToWrite = say("ForexWindow", "В справочнике нечего менять.");
    job.file = file;
    // connection is captured by reference, so it must outlive the job. The file and separator are
    // copied, and the file is read only when the check runs.
    job.check = [&connection, file, sep, stored](CheckProgress& progress) {
        const std::string bytes = readCsvFile(file);
        return std::make_unique<CheckedInstruments>(
            connection, planInstrumentImport(bytes, sep, *stored, progress));
    };
    job.written = std::move(written);
    return job;
}

} // namespace pelorix
