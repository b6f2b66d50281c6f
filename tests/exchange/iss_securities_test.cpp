/*
 * Tests readSecurities, which turns a JSON answer of the exchange's information server into a
 * SecuritiesBlock. The block holds the instruments read, the odd rows with their ListingFault, and
 * the number of rows seen. Answers are built by the iss_answers.h helpers. Columns are found by
 * name, not position, and numbers come back as plain decimal text. An answer that cannot be
 * trusted as a whole is refused with one thrown sentence. A row with one unusable figure goes to
 * odd while the other rows are still read.
 */
#include "exchange/iss_securities.h"
#include "iss_answers.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::futuresJson;
using testing::FuturesRow;
using testing::securitiesJson;

TEST(IssSecurities, ReadsTheRealAnswerByColumnNameWithItsNullsAndExtraBlocks) {
    // normalFutures has RIZ6 with every figure and SiZ6 with null margin time and null previous
    // settlement.
    const SecuritiesBlock block = readSecurities(testing::normalFutures(), ExchangeMarket::Futures);
    ASSERT_EQ(block.instruments.size(), 2u);
    const ExchangeInstrument& ri = block.instruments[0];
    EXPECT_EQ(ri.ticker, "RIZ6");
    EXPECT_EQ(ri.name, "RTS-12.26");
    EXPECT_EQ(ri.longName, "Фьючерсный контракт RIZ6");
    EXPECT_EQ(ri.priceStep, "10");
    EXPECT_EQ(ri.stepPrice, "18.47002");
    // Derived, not read: 18.47002 step price / 10 price step = 1.847002 per point.
    EXPECT_EQ(ri.pointValue, "1.847002");
    EXPECT_EQ(ri.margin, "31345.81");
    EXPECT_EQ(ri.lotVolume, "1");
    EXPECT_EQ(ri.lastTradeDate, "2026-12-17");
    EXPECT_EQ(ri.marginSetAt, "2026-12-11 19:00:00");
    EXPECT_EQ(ri.prevSettlePrice, "133395"); // written 133395.00
    EXPECT_EQ(ri.prevPrice, "133395");
    // futuresRowJson writes these fixed limits only when the previous settlement is not null.
    EXPECT_EQ(ri.highLimit, "146730");
    EXPECT_EQ(ri.lowLimit, "120060");
    // The fee is taken from BUYSELLFEE (2.09), not from the scalper, negotiated or exercise fees
    // beside it.
    EXPECT_EQ(ri.exchangeFee, "2.09");
    // A new contract: no settlement, no limits, no margin time yet.
    const ExchangeInstrument& si = block.instruments[1];
    // For SiZ6 the nulls become empty strings instead of faults, and its limits are null as well.
    EXPECT_EQ(si.marginSetAt, "");
    EXPECT_EQ(si.prevSettlePrice, "");
    EXPECT_EQ(si.highLimit, "");
    // Both rows are usable, so no row is odd.
    EXPECT_TRUE(block.odd.empty());

    // Columns moved, a step in exponent form, and no informative columns at all.
    const SecuritiesBlock moved = readSecurities(
        securitiesJson(R"("LASTTRADEDATE","STEPPRICE","SECID","MINSTEP","INITIALMARGIN",)"
                       R"("DECIMALS","LOTVOLUME")",
                       {R"(["2026-12-17",0.0005,"EDZ6",5e-06,270,6,1000])"}),
        ExchangeMarket::Futures);
    ASSERT_EQ(moved.instruments.size(), 1u);
    // The exponent form 5e-06 comes back in plain decimal form.
    EXPECT_EQ(moved.instruments[0].priceStep, "0.000005");
    // 0.0005 step price / 0.000005 step = 100.
    EXPECT_EQ(moved.instruments[0].pointValue, "100");
    EXPECT_EQ(moved.instruments[0].margin, "270");
    // With no SHORTNAME column the name is simply empty; this column is not required.
    EXPECT_EQ(moved.instruments[0].name, "");
}

TEST(IssSecurities, SharesKeepTheirLotAndAMissingCloseIsNoFailure) {
    const SecuritiesBlock block = readSecurities(testing::normalShares(), ExchangeMarket::Shares);
    // rows counts every data row seen, whether read or odd.
    ASSERT_EQ(block.rows, 2u);
    EXPECT_EQ(block.instruments[0].ticker, "SBER");
    EXPECT_EQ(block.instruments[0].name, "Сбербанк");
    EXPECT_EQ(block.instruments[0].longName, "Сбербанк ПАО ао");
    EXPECT_EQ(block.instruments[0].lotSize, "10");
    EXPECT_EQ(block.instruments[0].priceStep, "0.01");
    EXPECT_EQ(block.instruments[0].decimals, 2);
    EXPECT_EQ(block.instruments[0].prevPrice, "301.5");
    // GAZP's null close becomes an empty prevPrice, and the row is still read.
    EXPECT_EQ(block.instruments[1].prevPrice, "");
}

TEST(IssSecurities, RefusesAnAnswerItCannotTrustWithOneSentence) {
    const std::string normal = testing::normalFutures();
    // Truncation, a stray brace, a second JSON value, an outer array and a number out of double
    // range (1e999) all count as not JSON. A short or non-array row is misshapen. A ticker like
    // "<script>" is refused as a whole answer, not as an odd row.
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"<html><body>502 Bad Gateway</body></html>",
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {normal.substr(0, normal.size() - 40),
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {normal + "}", "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {normal + "\n{}", "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {"[" + normal + "]",
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {R"({"marketdata": {"columns": [], "data": []}})",
         "В ответе сервера биржи нет таблицы инструментов (securities)"},
        {R"({"securities": {"columns": ["SECID", 5], "data": []}})",
         "Список столбцов в ответе сервера биржи испорчен"},
        {securitiesJson(
             R"("SECID","SHORTNAME","DECIMALS","MINSTEP","STEPPRICE","LOTVOLUME","LASTTRADEDATE")",
             {}),
         "В ответе сервера биржи нет столбца INITIALMARGIN"},
        {securitiesJson(testing::kFuturesColumns, {R"(["RIZ6","RFUD",0,10])"}),
         "Строка 1 ответа сервера биржи не совпадает со списком столбцов"},
        {securitiesJson(testing::kFuturesColumns, {R"("RIZ6")"}),
         "Строка 1 ответа сервера биржи не совпадает со списком столбцов"},
        {futuresJson({{"<script>"}}),
         "Строка 1 ответа сервера биржи: код инструмента не похож на код биржи"},
        {futuresJson({{.stepPrice = "1e999"}}),
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
    };
    // errorOf returns the thrown message, so each case must throw exactly this sentence.
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { readSecurities(c.body, ExchangeMarket::Futures); }), c.message)
            << c.body.substr(0, 200);
}

TEST(IssSecurities, ARowWithAFigureItCannotUseIsOddAndTheRestAreRead) {
    const struct {
        FuturesRow row;
        std::string reason;
    } cases[] = {
        {{.margin = "null"}, "У инструмента RIZ6 ГО (INITIALMARGIN) биржа не указала"},
        {{.minStep = "0"}, "У инструмента RIZ6 шаг цены (MINSTEP) «0» — не положительное число"},
        {{.stepPrice = "-18.47"},
         "У инструмента RIZ6 стоимость шага цены (STEPPRICE) «-18.47» — не положительное число"},
        {{.margin = "\"31345\""},
         "У инструмента RIZ6 ГО (INITIALMARGIN) «31345» — не положительное число"},
        {{.decimals = "1.5"},
         "У инструмента RIZ6 число знаков цены (DECIMALS) «1.5» — не целое число знаков"},
        {{.lastTradeDate = "\"17.12.2026\""},
         "У инструмента RIZ6 последний день торгов (LASTTRADEDATE) «17.12.2026» — не дата"},
    };
    for (const auto& c : cases) {
        const SecuritiesBlock block =
            readSecurities(futuresJson({{.secid = "SiZ6"}, c.row}), ExchangeMarket::Futures);
        EXPECT_EQ(block.rows, 2u);
        ASSERT_EQ(block.instruments.size(), 1u) << c.reason;
        EXPECT_EQ(block.instruments[0].ticker, "SiZ6");
        ASSERT_EQ(block.odd.size(), 1u) << c.reason;
        EXPECT_EQ(block.odd[0].ticker, "RIZ6");
        // describe turns the fault into the sentence the trader reads.
        EXPECT_EQ(describe(block.odd[0].fault), c.reason);
    }
    const SecuritiesBlock share = readSecurities(
        securitiesJson(testing::kSharesColumns,
                       {testing::shareRowJson("SBER", "Сбербанк", "300", "10.5", "2", "0.01")}),
        ExchangeMarket::Shares);
    // A lot of 10.5 is not a whole number of shares, so the SBER row is odd.
    ASSERT_EQ(share.odd.size(), 1u);
    EXPECT_EQ(describe(share.odd[0].fault),
              "У инструмента SBER размер лота (LOTSIZE) — не целое число акций");
}

} // namespace
} // namespace pelorix
