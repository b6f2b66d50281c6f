#pragma once

#include "statements/broker_fill.h"
#include "statements/statement_values.h"

#include <vector>

namespace pelorix {

// The statements laid out as a sheet of rows, whatever file held the rows (an XLSX sheet, an
// HTML table): each found by what it says of itself, read by its columns' titles.

// The T-Bank broker report: «Тинькофф» (or «Т-Банк») in its title.
bool isTBankReport(const std::vector<TableRow>& rows);
// Its sections 1.1 (trades settled) and 1.2 (trades not yet settled), each as it stands: the
// same trade in both is two rows here, one fill for the pairing. Times are Moscow's.
StatementRead readTBankReport(const std::vector<TableRow>& rows);

// The MetaTrader 5 report: a section «Deals» (or «Сделки») under an `Account:` (`Счёт:`) line.
bool holdsMt5Deals(const std::vector<TableRow>& rows);
// Its deals: buys and sells in lots on the trading server's clock; balance rows left out.
StatementRead readMt5Deals(const std::vector<TableRow>& rows);

} // namespace pelorix
