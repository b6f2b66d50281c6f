#pragma once

#include "base/largest_figure.h"
#include "base/say.h"
#include "journal/journal_entry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelorix {

class Statement;

// How a field is held in the entry, and so how it is stored, written out and read back.
enum class FieldKind { Text, Number, OptionalNumber, Market, Side, Targets, State, Exits };

// How the journal window's grid shows a field: prices and sizes as kept; money, percent and R to
// two decimals, a result also with its sign and in its colour; the times in the Russian way.
// Figures are grouped by thousands and right-aligned.
enum class GridShown { Text, Time, Day, Number, TwoDecimals, Result };

// Where a field stands in the grid; none for a field the grid does not show.
struct GridPlace {
    int column = -1;
    int width = 0;
    GridShown shown = GridShown::Text;
};

// One field of a journal entry, declared once: the file's column (SQL name, its declaration and
// the schema version that brought it), the CSV column and the grid's title (one and the same
// word), the grid's place, and where the entry keeps the value. The store's SQL, the CSV and
// the grid are all made from the list of these.
struct JournalField {
    std::string_view sqlName;
    // A field's declaration stays what it was in the version that brought it: a journal of that
    // version already holds the column so declared.
    std::string_view sqlType;
    int sinceVersion = 1;
    std::string_view header;
    FieldKind kind = FieldKind::Text;
    std::string JournalEntry::*text = nullptr;
    double JournalEntry::*number = nullptr;
    std::optional<double> JournalEntry::*optional = nullptr;
    GridPlace grid{};

    bool inGrid() const { return grid.column >= 0; }
};

// Every field, in the order of the file's columns and of the CSV.
std::span<const JournalField> journalFields();
// The fields the grid shows, in its order.
std::span<const JournalField* const> gridFields();

// The header of the field the entry keeps in that member: messages name a field as the CSV and
// the grid do.
std::string fieldHeader(std::string JournalEntry::*member);
std::string fieldHeader(double JournalEntry::*member);
std::string fieldHeader(std::optional<double> JournalEntry::*member);

// The codes the file keeps for the market and the side: never the words the user reads, so
// that a change of wording never touches stored data.
std::string_view marketCode(MarketTab market);
std::optional<MarketTab> marketOfCode(std::string_view code);
std::string_view sideCode(PositionSide side);
std::optional<PositionSide> sideOfCode(std::string_view code);
std::string_view stateCode(EntryState state);
std::optional<EntryState> stateOfCode(std::string_view code);
// «План», «Открыта», «Закрыта», «Отменена».
const std::string& stateWord(EntryState state);
std::optional<EntryState> stateOfWord(std::string_view word);
inline constexpr EntryState kEntryStates[] = {EntryState::Plan, EntryState::Open,
                                              EntryState::Closed, EntryState::Cancelled};

// The words, made once: a grid of a hundred thousand lines compares them often.
const std::string& marketWord(MarketTab market);
const std::string& sideWord(PositionSide side);

// Whether the entry's file held no number where this number field should be, or a cell of
// parts or tags the journal cannot read.
bool holdsNoNumber(const JournalEntry& entry, const JournalField& field);
// The field now holds a value the program wrote.
void numberWritten(JournalEntry& entry, const JournalField& field);
// Marks the field as one the file held no number in (or a cell it cannot read), or clears it.
void markUnread(JournalEntry& entry, const JournalField& field, bool unread);
// How the grid marks such a field: a number field, and any other.
inline constexpr const char* kNotANumber = SAY_NOOP("Journal", "не число");
inline constexpr const char* kCellNotRead = SAY_NOOP("Journal", "не прочитано");
const char* unreadMark(const JournalField& field);
// What the mark means and what to do about it, shown over the marked cell.
std::string notANumberHint(const JournalField& field);
// What recording an outcome writes anew (its price, result, R and parts): a value the file held
// there that could not be read is replaced, not a reason to refuse.
bool isOutcome(const JournalField& field);
bool isNumberField(const JournalField& field);
// The trade's tags: a cell of them the journal cannot read is written anew by their own button.
bool isTags(const JournalField& field);
// A tags cell longer than this (another tool wrote it) is not read.
inline constexpr std::size_t kMaxStoredTagsBytes = 65536;

// The field's value as the user reads it in the CSV: words, numbers with `sep`, the targets as
// "110 — 60 %; 125 — 40 %"; empty for a missing number.
std::string csvCell(const JournalField& field, const JournalEntry& entry, char sep);
// A number a file gives the journal is below this in size: the windows show every such figure
// in full, never in the scientific form.
inline constexpr double kLargestJournalNumber = kLargestFigure;
// Reads a CSV cell into the field (numbers with the file's separator `fileSep` or the locale's
// `sep`); the reason it cannot be read, without the field's name, or empty.
std::string readCsvCell(const JournalField& field, std::string_view cell, char fileSep, char sep,
                        JournalEntry& entry);

// The field's value bound to parameter `index` of an insert.
void bindField(Statement& statement, int index, const JournalField& field,
               const JournalEntry& entry);
// The insert of a whole entry, every field a parameter in the fields' order.
const std::string& entryInsertSql();
// Every field of the entry bound from parameter 1 in the fields' order; the next parameter's
// index (an update's row id).
int bindEntry(Statement& statement, const JournalEntry& entry);
// Reads column `column` of the row into the field; false for a code the journal does not know.
bool readField(const Statement& statement, int column, const JournalField& field,
               JournalEntry& entry);

} // namespace pelorix
