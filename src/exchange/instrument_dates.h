#pragma once

#include "exchange/exchange_instrument.h"

#include <optional>
#include <string>

namespace pelorix {

// What the calendar says of an instrument's figures, `today` as the program's clock gives it
// ("YYYY-MM-DD").

// A futures contract can be traded up to and on its last trading day; within this many days
// before it the trader is warned.
inline constexpr int kExpiryWarningDays = 5;

// The days from today to the contract's last trading day: 0 on the day itself, negative once
// past; none for a share or a date that is no date.
std::optional<int> daysToLastTrade(const ExchangeInstrument& instrument, const std::string& today);

// Why a contract cannot be traded today (past its last trading day); empty when it can.
std::string expiryRefusal(const ExchangeInstrument& instrument, const std::string& today);
// The warning shown beside a contract that ends within kExpiryWarningDays; empty otherwise.
std::string expiryWarning(const ExchangeInstrument& instrument, const std::string& today);

// When the exchange set the figures: a contract's margin at the clearing its IMTIME names (not
// the moment of the fetch), else, for a share or a new contract with none, when they were fetched.
const std::string& figuresSetAt(const ExchangeInstrument& instrument);

// Whether the exchange's figures are older than one trading day (Monday to Friday; holidays
// are not known to the program): set on Friday they are current until Monday's end.
bool figuresStale(const ExchangeInstrument& instrument, const std::string& today);

// "YYYY-MM-DD…" as the trader reads a date: "17.12.2026".
std::string russianDate(const std::string& isoDate);

} // namespace pelorix
