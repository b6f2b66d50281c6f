#pragma once

#include "base/app_error.h"

#include <string>
#include <utility>

namespace pelorix {

// Why a broker's statement, or one of its lines or fills, is not taken, as a code and the
// figures its sentence names. Each code says which of the figures it carries.
struct StatementFault {
    enum class Code {
        // The file as a whole.
        ModuleMissing,     // the program's folder lacks the readers' module
        FileMissing,       // `name`: the file
        FileTooLarge,      // `name`
        FileUnreadable,    // `name`
        NotAStatement,     // an HTML page of no broker the program reads
        NotAStatementBook, // an XLSX workbook of no broker the program reads
        NotATable,         // no separator in the first line
        EmptyTable,
        ColumnsNotMapped,
        MappingLacksField, // `name`: the mapping, `column`: the field's code
        TableLacksColumn,  // `value`: the column as mapped, `column`: the field, `name`: mapping
        TBankLacksColumn,  // `name`: the section, `column`
        TBankNoTitles,     // `name`: the section
        TBankNoSection,
        Mt5LacksColumn, // `column`
        Mt5NoDeals,
        Mt4OpenLacksColumn,   // `column`
        Mt4ClosedLacksColumn, // `column`
        Mt4NoClosePrice,
        QuikLacksColumn, // `column`
        QuikLacksFees,
        QuikLacksQuantity,
        // One line of the file: `value` is the cell as written.
        NotANumber,      // `column`, `value`
        NotStated,       // `column`
        FieldNotANumber, // `column`: the mapped field's code, `value`
        FieldNotStated,  // `column`: the mapped field's code
        NoTradeNumber,
        NoInstrument,
        NoQuantity,      // zero
        SideUnread,      // `value`, as the mapped table's direction
        MomentUnread,    // `value`: date and time together
        TBankSideUnread, // `value`
        NoAssetCode,
        Mt5TypeUnread, // `value`
        Mt5NoDealNumber,
        Mt5TimeUnread, // `value`
        Mt5NoSymbol,
        Mt5VolumeUnread,   // `value`
        Mt5PriceUnread,    // `value`
        Mt4MoneyUnread,    // `column`, `value`
        Mt4TypeUnread,     // `value`
        Mt4OpenTimeUnread, // `value`
        Mt4NoItem,
        Mt4SizeUnread,       // `value`
        Mt4OpenPriceUnread,  // `value`
        Mt4CloseTimeUnread,  // `value`
        Mt4ClosePriceUnread, // `value`
        QuikTimeUnread,      // `value`
        QuikNoInstrument,
        QuikSideUnread,     // `value`
        QuikQuantityUnread, // `value`
        QuikPriceUnread,    // `value`
        QuikFeeUnread,      // `value`
        // A fill read but not taken.
        FillWithoutNumber,
        FillWithoutInstrument,
        FillTimeUnread,
        FillPriceNotPositive,
        FillQuantityNotPositive,
        FillFeeUnread,
        PairWithoutDollar,
        NoStepPrice,       // `name`: the instrument
        UnknownInstrument, // `name`: the instrument
        // The journal changed under the import.
        FillRemoved,
        // The trading server's clock of a MetaTrader account.
        ServerClockUnknown, // `name`: the account
        ServerClockUntold,  // `name`: the account
        NotAnOffset,        // `value`: what the trader typed
        // The saved column mappings.
        MappingsUntitled,
        MappingsLineNotThree, // `line`
        MappingsDelimiter,    // `line`, `value`
        MappingsUnit,         // `line`, `value`
        MappingsField,        // `line`, `value`: the field's code
        MappingsNotLoaded,    // `name`: the file, `value`: why
        MappingNotSaved       // `name`: the file, `value`: the system's reason
    };
    // The figures a code does not name are left out from the end.
    StatementFault(Code what = Code::NotAStatement, std::string columnTitle = {},
                   std::string text = {}, std::string named = {}, int lineNumber = 0)
        : code(what), column(std::move(columnTitle)), value(std::move(text)),
          name(std::move(named)), line(lineNumber) {}

    Code code;
    std::string column; // a column's title as the file writes it, or a mapped field's code
    std::string value;  // a cell's text as written, or the reason under the failure
    std::string name;   // the file, the mapping, the section, the account or the instrument
    int line;           // a line of the mappings' file
};

// The sentence the user reads, in the catalogue's language.
std::string describe(const StatementFault& fault);

// A statement file, or a step of its import, refused as a whole: the error box shows it.
class StatementFailure : public AppError {
public:
    explicit StatementFailure(StatementFault fault);
    const StatementFault& fault() const { return fault_; }

private:
    StatementFault fault_;
};

// A line of the file or a fill the trader can correct: caught where the line is read.
class StatementLineRefusal : public Refusal {
public:
    explicit StatementLineRefusal(StatementFault fault);
    const StatementFault& fault() const { return fault_; }

private:
    StatementFault fault_;
};

// Throw the fault as a StatementFailure, or as a StatementLineRefusal.
[[noreturn]] void failStatement(StatementFault fault);
[[noreturn]] void refuseLine(StatementFault fault);

} // namespace pelorix
