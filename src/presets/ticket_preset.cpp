/*
 * Turns tickets into named presets and back, and keeps the list of presets in a CSV file in the
 * data folder. One table, kColumns, drives every direction: cellOf maps a column to the string a
 * preset holds for it, so writing (presetsText), reading (presetsOfText) and checking a new preset
 * (keep) all walk the same list. PresetBook reads the file lazily on the first call to presets or
 * problem. Each change builds a whole new list and writes it through write, and only then replaces
 * the list in memory and notifies listeners. Numbers carry a point in the file and the trader's
 * decimal separator in memory.
 */
#include "presets/ticket_preset.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "base/text.h"
#include "formats/csv.h"
#include "settings/default_tab.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <unordered_set>

namespace pelorix {

namespace {

// The figures a preset keeps, each once: its column in the file and where the preset holds it —
// a field of the ticket, a target's share, or (neither) the instrument.
struct PresetColumn {
    const char* title;
    // Pointer to the ticket's string member for this column; null for the instrument and for the
    // target shares, which cellOf finds by other means.
    std::string TicketInputs::*field;
    // Index into TargetShares, 0 to 3, or -1 when the column is not a target's share; cellOf
    // checks it before field.
    int share;
};
// The order here is the order of the file's columns after the name and the market, so a row has 12
// cells; presetsOfText demands this exact header, so reordering or renaming a column makes files
// written before unreadable.
const std::array<PresetColumn, 10> kColumns{{
    {"Инструмент", nullptr, -1}, // the ticker, or the pair on Forex
    {"Риск, %", &TicketInputs::riskPercent, -1},
    {"ГО", &TicketInputs::margin, -1},
    {"Контракты", &TicketInputs::contracts, -1},
    {"Руб/пункт", &TicketInputs::pointValue, -1},
    {"Лот", &TicketInputs::lot, -1},
    {"Доля цели 1, %", nullptr, 0},
    {"Доля цели 2, %", nullptr, 1},
    {"Доля цели 3, %", nullptr, 2},
    {"Доля цели 4, %", nullptr, 3},
}};
// Counted in code points by keep, so a name of 60 Cyrillic letters passes although it takes 120
// bytes in UTF-8.
constexpr std::size_t kMaxNameCharacters = 60;

// The instrument lives in pair on Forex and in ticker on the other markets, so the ticket's market
// must be set before this is used to fill a preset.
std::string& instrumentOf(TicketInputs& ticket) {
    return ticket.market == MarketTab::Forex ? ticket.pair : ticket.ticker;
}

// Share columns are checked first, then a non-null field, and what remains is the instrument; e.g.
// «Доля цели 2, %» gives targetShares[1], «Лот» gives ticket.lot.
std::string& cellOf(TicketPreset& preset, const PresetColumn& column) {
    if (column.share >= 0) return preset.targetShares[static_cast<std::size_t>(column.share)];
    return column.field ? preset.ticket.*column.field : instrumentOf(preset.ticket);
}

const std::string& cellOf(const TicketPreset& preset, const PresetColumn& column) {
    // Only read: the same member as for a preset being filled.
    return cellOf(const_cast<TicketPreset&>(preset), column);
}

// Every column but the instrument holds a number.
bool isNumber(const PresetColumn& column) {
    return column.field || column.share >= 0;
}

// Replaces every `from` with `to`: with ',' to '.', "1,5" becomes "1.5".
std::string withSeparator(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Twelve cells: the name and the market, then each column's title; presetsOfText compares the
// file's first record with this exactly.
std::vector<std::string> header() {
    std::vector<std::string> cells{"Название", "Рынок"};
    for (const PresetColumn& c : kColumns)
        cells.emplace_back(c.title);
    return cells;
}

// What a preset keeps of a ticket: its market, the risk and the market's own terms, never the
// capital, the side or the prices.
void copyKept(const TicketInputs& from, TicketInputs& to) {
    to.market = from.market;
    to.riskPercent = from.riskPercent;
    // Only the fields of the source's own market are copied; every other field of `to` stays as it
    // was.
    switch (from.market) {
    case MarketTab::Stocks:
        to.ticker = from.ticker;
        break;
    case MarketTab::Futures:
        to.ticker = from.ticker;
        to.margin = from.margin;
        to.contracts = from.contracts;
        to.pointValue = from.pointValue;
        break;
    case MarketTab::Forex:
        to.pair = from.pair;
        to.lot = from.lot;
        break;
    }
}

} // namespace

TicketPreset presetOf(std::string name, const TicketInputs& current,
                      const TargetShares& targetShares) {
    // The ticket starts default-constructed, so fields outside the market's kept set hold their
    // defaults, not the current ticket's.
    TicketPreset preset{std::move(name), {}, targetShares};
    copyKept(current, preset.ticket);
    return preset;
}

TicketInputs ticketFrom(const TicketPreset& preset, const TicketInputs& current) {
    // Starting from the current ticket keeps the capital, the side and any field the preset's
    // market does not copy; a Stocks preset leaves the lot and pair as they were.
    TicketInputs ticket = current;
    copyKept(preset.ticket, ticket);
    // Prices become "0" and the taken shares are cleared, whatever market either ticket is on.
    ticket.entry = ticket.stop = ticket.target = "0";
    ticket.takenShares.clear();
    return ticket;
}

std::string presetsText(const std::vector<TicketPreset>& presets, char decimalSeparator) {
    std::string text(kUtf8Bom);
    text += csvRow(header());
    for (const TicketPreset& p : presets) {
        std::vector<std::string> cells{p.name, codeOf(p.ticket.market)};
        for (const PresetColumn& c : kColumns) {
            // Each row is the name as stored, the market's code and the ten cells trimmed; with
            // ',' as separator a risk of "1,5" is written as "1.5".
            const std::string value = trimmed(cellOf(p, c));
            cells.push_back(isNumber(c) ? withSeparator(value, decimalSeparator, '.') : value);
        }
        text += csvRow(cells);
    }
    return text;
}

namespace {

// The cell without the blanks around it, as `trimmed` gives it, without a copy.
std::string_view withoutBlanks(std::string_view cell) {
    // Only spaces count as blanks: "  AB  " gives "AB", an all-space cell an empty view.
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // When a first non-blank exists, find_last_not_of finds one too, so the length is at least 1.
    return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

} // namespace

// Linear in the file: each name is looked up once among those before it, and a cell is copied
// once, into its preset (100 000 presets were once 43 s of names compared with each other).
std::vector<TicketPreset> presetsOfText(std::string_view text, char decimalSeparator) {
    const CsvDocument document = readCsv(text);
    // A file with no records, or whose first record is not exactly the header, is refused as a
    // whole before any row is read.
    if (document.records.empty() || document.records.front().cells != header())
        throw AppError(say("Presets", "первая строка не заголовок шаблонов"));
    std::vector<TicketPreset> presets;
    // records holds at least the header here, so size - 1 never wraps.
    presets.reserve(document.records.size() - 1);
    // The names as they stand in the document, which outlives the set.
    std::unordered_set<std::string_view> names;
    names.reserve(document.records.size());
    for (std::size_t r = 1; r < document.records.size(); ++r) {
        const CsvRecord& record = document.records[r];
        // Throws, so each call below ends the whole read; the message carries the record's line in
        // the file.
        const auto refuse = [&record](const std::string& why) {
            throw AppError(
                fill(say("Presets", "строка %1: %2"), {std::to_string(record.line), why}));
        };
        // Twelve cells: name, market and one per column.
        if (record.cells.size() != kColumns.size() + 2) refuse(say("Presets", "не то число полей"));
        const std::string_view name = withoutBlanks(record.cells[0]);
        if (name.empty()) refuse(say("Presets", "шаблон без названия"));
        // Names are compared trimmed and exactly, case included, so "A" and " A " clash; the
        // second of them stops the read.
        if (!names.insert(name).second)
            refuse(fill(say("Presets", "второй шаблон «%1»"), {shortenedForMessage(name)}));
        const auto market = marketTabOfCode(withoutBlanks(record.cells[1]));
        if (!market) refuse(say("Presets", "неизвестный рынок"));
        TicketPreset& p = presets.emplace_back();
        p.name = name;
        // The market is set before the cells so that the instrument column lands in pair on Forex
        // and in ticker otherwise.
        p.ticket.market = *market;
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            const PresetColumn& c = kColumns[i];
            const std::string_view value = withoutBlanks(record.cells[i + 2]);
            // An empty number is allowed; a non-empty one must read with a point, the file's
            // separator.
            if (isNumber(c) && !value.empty() && !numberOrNone(value, '.'))
                refuse(fill(say("Presets", "«%1» — не число"), {c.title}));
            std::string& cell = cellOf(p, c);
            cell = value;
            // With ',' as separator the file's "1.5" is held as "1,5", the reverse of presetsText.
            if (isNumber(c)) std::replace(cell.begin(), cell.end(), '.', decimalSeparator);
        }
    }
    return presets;
}

PresetBook::PresetBook(std::filesystem::path dataFolder, char decimalSeparator)
    : folder_(std::move(dataFolder)), separator_(decimalSeparator) {}

// The reference is to the list write replaces, so what it shows changes after each change.
const std::vector<TicketPreset>& PresetBook::presets() {
    read();
    return presets_;
}

const std::string& PresetBook::problem() {
    read();
    return problem_;
}

void PresetBook::read() {
    // Set before anything else, so a failed read is not retried and a listener calling presets()
    // during the notify below does not read again.
    if (read_) return;
    read_ = true;
    const std::filesystem::path file = folder_ / kPresetsFile;
    const SmallFile found = readSmallFile(file, kListFileCap);
    // No file is no problem: the list and problem_ stay empty and no listener is told.
    if (found.missing()) return;
    try {
        // A file that is too big or cannot be read is reported like a malformed one, with
        // smallFileWhy's reason.
        if (!found.read()) throw AppError(smallFileWhy(found));
        presets_ = presetsOfText(found.bytes, separator_);
    } catch (const AppError& e) {
        // A bad file loads nothing; it stays on disk for write to move aside.
        presets_.clear();
        problem_ = fill(say("Presets", "Шаблоны не загружены, файл «%1» не читается (%2). Файл "
                                       "оставлен как есть."),
                        {file.string(), e.message()});
    }
    listeners_.notify();
}

std::string PresetBook::write(std::vector<TicketPreset> presets) {
    // Reads first so that a file that could not be read is known and moved aside rather than
    // written over.
    read();
    const std::filesystem::path file = folder_ / kPresetsFile;
    std::string note;
    if (!problem_.empty()) {
        // Nothing the trader kept is lost: the file that could not be read is moved aside whole.
        const std::filesystem::path aside = setAsideDamaged(file);
        problem_.clear();
        // The note begins with a space, so it reads as a further sentence when appended to a
        // report.
        note = fill(say("Presets", " Прежний файл шаблонов, который не читался, отложен как «%1»."),
                    {aside.filename().string()});
    }
    // A failed write throws before presets_ is touched, so the list in memory stays what was last
    // written.
    if (const int error = writeWholeFile(file, presetsText(presets, separator_)))
        throw AppError(fill(say("Presets", "Шаблоны не сохранены в файл «%1»: %2"),
                            {file.string(), systemReason(error)}));
    presets_ = std::move(presets);
    listeners_.notify();
    return note;
}

std::string PresetBook::keep(const TicketPreset& preset) {
    // Both the empty check and the match against existing names use the trimmed name.
    const std::string name = trimmed(preset.name);
    if (name.empty()) throw Refusal(say("Presets", "Введите название шаблона."));
    if (codePointCount(name) > kMaxNameCharacters)
        throw Refusal(fill(say("Presets", "Название шаблона длиннее %1 знаков."),
                           {std::to_string(kMaxNameCharacters)}));
    TicketPreset kept = preset;
    kept.name = name;
    // A figure that is no number would not read back: refused before anything is written.
    for (const PresetColumn& c : kColumns) {
        const std::string value = trimmed(cellOf(kept, c));
        // Checked with the trader's separator, the form cells hold in memory; presetsText turns it
        // into a point when writing.
        if (isNumber(c) && !value.empty() && !numberOrNone(value, separator_))
            throw Refusal(fill(say("Presets", "Шаблон не сохранён: «%1» «%2» — не число."),
                               {c.title, shortenedForMessage(value)}));
        cellOf(kept, c) = value;
    }
    std::vector<TicketPreset> list = presets();
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const TicketPreset& p) { return p.name == name; });
    // A preset of the same name keeps its place and is replaced; a new one goes last.
    if (same != list.end())
        *same = kept;
    else
        list.push_back(kept);
    return write(std::move(list));
}

std::string PresetBook::remove(std::size_t index) {
    std::vector<TicketPreset> list = presets();
    // An index past the end writes nothing and answers an empty note.
    if (index >= list.size()) return {};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return write(std::move(list));
}

std::string PresetBook::move(std::size_t index, int by) {
    std::vector<TicketPreset> list = presets();
    // Swaps the preset with the one at index + by: index 0 with by −1 gives −1, and in a list of 3
    // index 2 with +1 gives 3; neither writes anything.
    const auto to = static_cast<std::ptrdiff_t>(index) + by;
    if (index >= list.size() || to < 0 || to >= static_cast<std::ptrdiff_t>(list.size())) return {};
    std::swap(list[index], list[static_cast<std::size_t>(to)]);
    return write(std::move(list));
}

} // namespace pelorix
