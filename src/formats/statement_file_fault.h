#pragma once

#include "base/app_error.h"

#include <cstddef>
#include <string>
#include <utility>

namespace pelorix {

// Why a statement's workbook or page is not read at all, as a code and the figures its sentence
// names. Thrown from the statements' module too: the program catches it as the AppError it is.
struct StatementFileFault {
    enum class Code {
        XlsxDamaged,
        XlsxTooLarge,     // unpacked beyond what a statement takes
        XlsxTooLong,      // a sheet over a million rows
        HtmlTooManyRows,  // `limit`
        HtmlTooManyCells, // `limit`
        HtmlTooLarge,     // `size` and `limit`, in whole megabytes
        HtmlUnknownEncoding,
        HtmlCodePage, // `charset`: the one the page declares
        HtmlNotParsed
    };
    // The figures a code does not name are left out from the end.
    StatementFileFault(Code what, std::size_t cap = 0, std::size_t megabytes = 0,
                       std::string declared = {})
        : code(what), limit(cap), size(megabytes), charset(std::move(declared)) {}

    Code code;
    std::size_t limit;
    std::size_t size;
    std::string charset;
};

// The sentence the user reads, in the catalogue's language.
std::string describe(const StatementFileFault& fault);

class StatementFileRefused : public AppError {
public:
    explicit StatementFileRefused(StatementFileFault fault);
    const StatementFileFault& fault() const { return fault_; }

private:
    StatementFileFault fault_;
};

[[noreturn]] void refuseStatementFile(StatementFileFault fault);

} // namespace pelorix
