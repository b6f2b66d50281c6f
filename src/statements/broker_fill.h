#pragma once

#include "statements/statement_fault.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// Which broker's file a statement came from: what its times mean (Moscow for the Russian
// reports, the trading server's clock for MetaTrader) and how its quantities count.
enum class StatementSource { TBank, Quik, MetaTrader5, MetaTrader4, MappedTable };

enum class FillSide { Buy, Sell };

// How a statement counts a fill's quantity: in units (shares, contracts, a currency's units) or
// in lots, which the stored lot size (or the Forex lot) turns into units.
enum class QuantityUnit { Units, Lots };

// One execution as the broker's statement reports it, before it is paired into trades. Figures
// are as the statement wrote them, read with its own separators.
struct BrokerFill {
    std::string account; // «Номер дог.», «Код клиента», MetaTrader's `Account:` number
    std::string tradeNumber; // the statement's number of the trade (Deal, Ticket, Номер сделки)
    FillSide side = FillSide::Buy;
    std::string instrument; // the ticker or symbol as written (SBER, SiH7, EURUSD)
    std::string time;       // "YYYY-MM-DD HH:MM:SS" on the statement's own clock
    double price = 0;       // per unit; for futures in points
    double quantity = 0;    // positive, counted in `unit`
    QuantityUnit unit = QuantityUnit::Units;
    // Broker's + exchange's + clearing fees in `feeCurrency`, a cost as a positive figure.
    double fees = 0;
    std::string feeCurrency;
    // MetaTrader's swap: signed money, a credit positive (money received, not a cost).
    double swap = 0;
    std::string priceCurrency;
    int line = 0; // the fill's row in the file, 1-based: its order there and its refusal's place
};

// A row the reader could not take, or a fill not taken, with its place and its cause.
struct StatementRefusal {
    int line = 0;
    StatementFault cause;
};

// What one statement file holds: its fills in the file's order and the rows left out.
struct StatementRead {
    StatementSource source = StatementSource::TBank;
    std::string account;
    std::string period; // as the statement states it, when it does
    std::vector<BrokerFill> fills;
    std::vector<StatementRefusal> refused;
    // Rows that are no trade of the trader's own and are left out without a refusal: repo legs
    // in a T-Bank report, MetaTrader's balance (cash) rows.
    int leftOut = 0;
};

} // namespace pelorix
