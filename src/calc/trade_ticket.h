#pragma once

#include "base/market_tab.h"
#include "base/numbers.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The position type the user chose in the position-type box.
enum class PositionSide { Long, Short };

// Long for exactly "Лонг", Short for exactly "Шорт"; any other text names no side.
std::optional<PositionSide> positionSideOf(std::string_view text);
// The side as the trader reads it: "Лонг" or "Шорт".
std::string sideName(PositionSide side);

// One field of the Forex instrument's row as the data layer gave it: its text, or the error that
// reading it raised. The error is raised again where the sizing reads the field, so the command
// ends at the same point as if the row were read there.
struct RowField {
    std::string text;
    std::exception_ptr textFault = nullptr;
    bool null = false;
    std::exception_ptr nullFault = nullptr;

    const std::string& read() const {
        if (textFault) std::rethrow_exception(textFault);
        return text;
    }
    bool isNull() const {
        if (nullFault) std::rethrow_exception(nullFault);
        return null;
    }
};

// The terms of the Forex instrument the ticket names, as its reference row holds them.
struct ForexTerms {
    RowField spread;
    RowField priceStep;
    RowField pairKind;
};

// The trade as the trader typed it, with the market and the side as codes. The figures keep the
// text typed: the calculation reads each as a number at the step that needs it, so a text that
// is no number ends the command there, with what was written before it, and a figure shown
// "as typed" is shown exactly so.
struct TradeTicket {
    std::optional<PositionSide> side = {}; // none for a text of the box that names no side
    std::optional<MarketTab> market = {};  // none for a tab that is no market
    std::string capital = {};              // settlement currency (dollars on the Forex tab)
    std::string riskPercent = {};          // percent of the capital the user accepts to lose
    std::string entryPrice = {};
    std::string stopLoss = {};
    std::string targetPrice = {};
    std::string currency = {}; // appended to money amounts as it stands
    char decimalSeparator;     // the user's locale

    // Stocks: the shares in one lot, when the exchange's instrument gave it (or the trader typed
    // it); empty trades in single shares.
    struct Stocks {
        std::string lotSize = {};
    } stocks = {};

    struct Futures {
        std::string marginPerContract = {};
        std::string contracts = {};  // may be fractional
        std::string pointValue = {}; // money per price point of one contract
    } futures = {};

    struct Forex {
        std::string instrument = {};
        std::string lot = {};
        std::string pipValueUsd = {}; // filled by the quote lookup
        std::string usdRate = {};     // for cross pairs only…
        bool usdRateShown = false;    // …and only counted while its field is shown
        // For an account not counted in dollars: the account's units one dollar costs, at which
        // the capital is converted; none reads the capital as dollars.
        std::optional<Real> accountPerUsd = std::nullopt;
        // The instrument's terms; none when the reference holds no instrument of that name.
        std::optional<ForexTerms> terms = std::nullopt;
    } forex = {};

    // A figure's text as a number; a text that is none ends the command with the conversion box.
    Num number(std::string_view text) const;
    // The same, or none for a text that is no number.
    std::optional<Real> numberIfAny(std::string_view text) const;
    // The capital the Forex tab sizes on, in dollars.
    Num forexCapital() const;
    // A figure as the window shows it.
    std::string format(Num value) const;
    // The settlement currency in the trader's language («руб.» reads "RUB" in English); the
    // sized trade keeps it as typed, so that the journal never depends on the language.
    std::string shownUnit() const;
    // A money amount: the figure, a blank and the settlement currency as shown.
    std::string money(Num value) const;
};

// The commission rates of one run, each pair summed and kept as a double.
struct CommissionRates {
    double stockCommission = 0;   // broker + exchange, percent of each purchase and sale
    double futuresCommission = 0; // broker + exchange, money per contract and side
};

} // namespace pelorix
