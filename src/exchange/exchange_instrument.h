#pragma once

#include <string>

namespace pelorix {

// The exchange's markets whose instruments the program knows: shares of the main board and
// futures contracts.
enum class ExchangeMarket { Shares = 0, Futures = 1 };

// One instrument as the exchange describes it. Figures are decimal texts with a point, as the
// exchange wrote them (exchange_decimal.h); a figure the market has none of is empty.
struct ExchangeInstrument {
    std::string ticker; // SECID: SBER, RIM4
    ExchangeMarket market = ExchangeMarket::Shares;
    std::string name; // SHORTNAME
    int decimals = 0; // the price's decimals
    std::string priceStep;
    // Futures: the rubles one price step is worth per contract, and per point of price (step
    // price ÷ step), the exchange's initial margin per contract, the contract's size in the
    // underlying and its last trading day, "YYYY-MM-DD".
    std::string stepPrice;
    std::string pointValue;
    std::string margin;
    std::string lotVolume;
    std::string lastTradeDate;
    // Shares: the shares in one lot and the previous close (empty when the exchange has none).
    std::string lotSize;
    std::string prevPrice;
    // The full name a trader may search by (SECNAME: «Сбербанк России ПАО ао»).
    std::string longName;
    // Futures: when the exchange set the margin, "YYYY-MM-DD HH:MM:SS" Moscow time (IMTIME; empty
    // for a new contract), the last settlement price, today's price limits and the exchange's fee
    // per contract in rubles (BUYSELLFEE). Each empty when the exchange has none.
    std::string marginSetAt;
    std::string prevSettlePrice;
    std::string highLimit;
    std::string lowLimit;
    std::string exchangeFee;
    // When the figures were fetched, "YYYY-MM-DD HH:MM:SS" on the program's clock.
    std::string fetchedAt;

    bool operator==(const ExchangeInstrument&) const = default;
};

} // namespace pelorix
