/*
 * Turns stored exchange instruments into the facts a statement import needs. Every instrument gets
 * a price step; a share also needs a lot size, and a contract a value of one point. A figure the
 * trader typed replaces the exchange's. The returned lookup holds one shared InstrumentStore,
 * opened once for each call to storedInstruments.
 */
#include "statements/instrument_facts.h"

#include "exchange/exchange_decimal.h"
#include "exchange/instrument_store.h"

#include <charconv>
#include <memory>
#include <string>

namespace pelorix {

namespace {

// A decimal with a point, whatever the locale says of separators.
std::optional<double> decimal(const std::optional<std::string>& text) {
    double value = 0;
    if (!text) return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Any text left after the number, as in "1.5x", makes the whole figure unknown.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// The trader's figure where he typed one, else the exchange's.
std::optional<double> figure(const std::string& own, const std::string& exchange) {
    return decimal(positiveDecimal(own.empty() ? exchange : own));
}

std::optional<InstrumentFacts> factsOf(const ExchangeInstrument& i, const OwnFigures& own) {
    InstrumentFacts facts;
    facts.ticker = i.ticker;
    // A missing or unreadable price step becomes 0 instead of leaving the instrument unknown.
    facts.priceStep = figure(own.priceStep, i.priceStep).value_or(0);
    if (i.market == ExchangeMarket::Shares) {
        const auto lot = figure(own.lotSize, i.lotSize);
        if (!lot) return std::nullopt;
        facts.market = MarketTab::Stocks;
        facts.lotSize = *lot;
        return facts;
    }
    facts.market = MarketTab::Futures;
    std::optional<double> point = figure(own.pointValue, i.pointValue);
    // The point value is derived as step price over price step only when the trader typed no point
    // value. A typed but unreadable one leaves the contract unknown.
    if (!point && own.pointValue.empty())
        point = decimal(decimalQuotient(i.stepPrice, i.priceStep));
    if (!point) return std::nullopt;
    facts.valuePerPoint = *point;
    return facts;
}

} // namespace

InstrumentLookup storedInstruments(const std::filesystem::path& folder) {
    auto store = std::make_shared<InstrumentStore>(folder);
    return [store](std::string_view ticker) -> std::optional<InstrumentFacts> {
        const auto found = store->find(ticker);
        if (!found) return std::nullopt;
        return factsOf(*found, store->ownFigures(ticker));
    };
}

} // namespace pelorix
