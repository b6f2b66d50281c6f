#pragma once

#include "formats/table_row.h"
#include "statements/broker_fill.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// What the readers of broker tables share: titles compared as the trader reads them, figures and
// dates in the shapes the brokers write them.

// A column title as it is compared: letters small (Latin and Cyrillic, «ё» as «е»), every blank
// (spaces, no-break spaces, line breaks) left out. «Номер  сделки» and «НОМЕР СДЕЛКИ» are one.
std::string titleKey(std::string_view title);

// A cell's text without the blanks around it; empty for a column the row does not reach (or -1).
std::string cellText(const TableRow& row, int column);
// The keys (titleKey) of a row's cells, as a title row is compared.
std::vector<std::string> rowKeys(const TableRow& row);
// How many cells of the row hold something other than blanks.
int filledCells(const TableRow& row);
// A number the spreadsheet kept as a figure ("1234567.0") as the code it stands for.
std::string codeText(std::string_view text);

// Where each wanted column stands in a title row: the first title equal to one of `keys` (as
// titleKey makes them), else the first that holds one of them as a fragment; -1 when none does.
int findColumn(const std::vector<std::string>& titleKeys, std::span<const char* const> keys);
inline int findColumn(const std::vector<std::string>& titleKeys,
                      std::initializer_list<const char*> keys) {
    return findColumn(titleKeys, std::span(keys.begin(), keys.size()));
}

// A figure as a broker writes it: spaces or no-break spaces between the thousands, a comma or a
// point before the decimals, a minus (or a "−") before it. Empty or anything else: none.
std::optional<double> statementNumber(std::string_view text);

// A moment as "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD" when the text holds no time) from the
// shapes the brokers use: "DD.MM.YYYY[ HH:MM[:SS]]", "YYYY-MM-DD[ HH:MM:SS]",
// "YYYY.MM.DD[ HH:MM:SS]", "DD/MM/YYYY …", or a spreadsheet's serial day number ("45293.5").
// None when it is none of them or no real date.
std::optional<std::string> statementMoment(std::string_view text);
// A time of day alone: "HH:MM[:SS]" or a spreadsheet's fraction of a day ("0.4375").
std::optional<std::string> statementTimeOfDay(std::string_view text);
// The date and the time of day from two cells; the time may be empty when the date holds it.
std::optional<std::string> momentOf(std::string_view date, std::string_view time);

// A spreadsheet's serial day number (days since 1899-12-30, the fraction the time of day) as
// "YYYY-MM-DD HH:MM:SS"; none out of the years 1900-9999.
std::optional<std::string> serialMoment(double serial);

// A side as the brokers write it: «Покупка», «Купля», «Buy», «Продажа», «Sell» (any case).
std::optional<FillSide> sideWord(std::string_view text);

} // namespace pelorix
