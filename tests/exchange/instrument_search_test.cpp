/*
 * Checks InstrumentSearch and the completion box's entries. A search matches the typed text
 * against code or name in any case, leaves out contracts whose last trading day has passed, orders
 * the matches and stops at the given limit. completionEntry formats an instrument for the list,
 * and tickerOfEntry reads the ticker back from an entry or from typed text.
 */
#include "exchange/instrument_search.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

ExchangeInstrument contract(std::string ticker, std::string name, std::string lastDay) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.market = ExchangeMarket::Futures;
    i.name = std::move(name);
    i.lastTradeDate = std::move(lastDay);
    return i;
}

ExchangeInstrument share(std::string ticker, std::string name, std::string longName) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.name = std::move(name);
    i.longName = std::move(longName);
    return i;
}

std::vector<std::string> codes(const std::vector<const ExchangeInstrument*>& found) {
    std::vector<std::string> tickers;
    for (const ExchangeInstrument* i : found)
        tickers.push_back(i->ticker);
    return tickers;
}

using Codes = std::vector<std::string>;

TEST(InstrumentSearch, FindsByCodeOrNameInAnyCaseTheTradingContractFirstTheEndedNever) {
    const InstrumentSearch futures(
        {contract("RIM7", "RTS-6.27", "2027-06-17"), contract("RIH7", "RTS-3.27", "2027-03-18"),
         contract("RIZ6", "RTS-12.26", "2026-12-11"), contract("SiH7", "Si-3.27", "2027-03-18"),
         contract("BRH7", "BR-3.27", "2027-02-26")},
        "2026-12-14");
    const InstrumentSearch shares({share("SBERP", "Сбербанк-п", "Сбербанк России ПАО ап"),
                                   share("SBER", "Сбербанк", "Сбербанк России ПАО ао"),
                                   share("GAZP", "ГАЗПРОМ ао", "\"Газпром\" (ПАО) ао"),
                                   share("ROSN", "Роснефть", "НК Роснефть (ПАО) ао")},
                                  "2026-12-14");
    const struct {
        const InstrumentSearch& search;
        const char* typed;
        Codes found;
    } cases[] = {
        {futures, "RI", {"RIH7", "RIM7"}}, // RIZ6 ended on Friday
        {futures, "ri", {"RIH7", "RIM7"}},
        {futures, "rts-6", {"RIM7"}},
        {futures, "3.27", {"BRH7", "RIH7", "SiH7"}},
        {futures, "SIH7X", {}},
        {futures, "", {"BRH7", "RIH7", "SiH7", "RIM7"}},
        {shares, "Сбер", {"SBER", "SBERP"}},
        {shares, "сБЕР", {"SBER", "SBERP"}},
        {shares, "газпром", {"GAZP"}},
        // A code that begins with the text comes before a name that holds it.
        {shares, "ro", {"ROSN"}},
        {shares, "ПАО", {"GAZP", "ROSN", "SBER", "SBERP"}},
        // An entry the box listed is searched by its code.
        {shares, "SBER — Сбербанк", {"SBER", "SBERP"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(c.search.find(c.typed, 10)), c.found) << c.typed;
    // The limit cuts the ordered list, so a limit of 2 keeps BRH7 and RIH7.
    EXPECT_EQ(codes(futures.find("", 2)), (Codes{"BRH7", "RIH7"}));
}

TEST(InstrumentSearch, ListsAnInstrumentAsTheTraderKnowsItAndReadsItsCodeBack) {
    const ExchangeInstrument rih7 = contract("RIH7", "RTS-3.27", "2027-03-18");
    EXPECT_EQ(completionEntry(rih7), "RIH7 — RTS-3.27 — до 18.03.2027");
    EXPECT_EQ(completionEntry(share("SBER", "Сбербанк", "")), "SBER — Сбербанк");
    EXPECT_EQ(completionEntry(share("NEW", "", "")), "NEW");
    // The ticker is the text up to the first separator, with blanks trimmed and case kept; empty
    // text gives an empty ticker.
    EXPECT_EQ(tickerOfEntry("RIH7 — RTS-3.27 — до 18.03.2027"), "RIH7");
    EXPECT_EQ(tickerOfEntry("  sih7x "), "sih7x");
    EXPECT_EQ(tickerOfEntry(""), "");
}

} // namespace
} // namespace pelorix
