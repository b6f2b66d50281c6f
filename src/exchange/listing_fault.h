#pragma once

#include "base/app_error.h"

#include <cstddef>
#include <string>
#include <utility>

namespace pelorix {

// Why the exchange's list of instruments is not read, or one of its rows not taken, as a code
// and the figures its sentence names.
struct ListingFault {
    enum class Code {
        // The whole answer: nothing of it is stored.
        NotJson,
        NoSecurities,     // no table of instruments in it
        DamagedColumns,   // its list of columns is no list of names
        MissingColumn,    // `column`
        RowMisshapen,     // `row`: no row, or not as long as the list of columns
        RowWithoutTicker, // `row`
        // One row: `ticker`'s figure in `column`; the rest of the answer is read.
        FigureMissing,
        NotPositive,      // `value`
        NotWholeDecimals, // `value`
        NotADate,         // `value`
        NotWholeShares    // the lot size
    };
    // The figures a code does not name are left out from the end.
    ListingFault(Code what, std::string columnName = {}, std::string instrument = {},
                 std::string text = {}, std::size_t rowNumber = 0)
        : code(what), column(std::move(columnName)), ticker(std::move(instrument)),
          value(std::move(text)), row(rowNumber) {}

    Code code;
    std::string column; // the answer's name for it: INITIALMARGIN
    std::string ticker;
    std::string value; // as the answer wrote it
    std::size_t row;   // counted from 1
};

// One sentence in the catalogue's language, no full stop.
std::string describe(const ListingFault& fault);

// An answer the program cannot trust as a whole.
class ListingRefused : public AppError {
public:
    explicit ListingRefused(ListingFault fault);
    const ListingFault& fault() const { return fault_; }

private:
    ListingFault fault_;
};

} // namespace pelorix
