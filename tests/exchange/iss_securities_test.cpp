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

TEST(IssSecurities, ReadsValuesByColumnNameWhereverTheServerPutsThem) {
    // Columns moved and one the program does not know added: the values still land right.
    const std::string body = securitiesJson(
        R"("LASTTRADEDATE","BOARDID","STEPPRICE","SECID","MINSTEP","INITIALMARGIN","DECIMALS","LOTVOLUME","SHORTNAME")",
        {R"(["2026-12-17","RFUD",18.47002,"RIZ6",10,31345.81,0,1,"RTS-12.26"])"});
    const SecuritiesBlock block = readSecurities(body, ExchangeMarket::Futures);
    ASSERT_EQ(block.instruments.size(), 1u);
    const ExchangeInstrument& ri = block.instruments[0];
    EXPECT_EQ(ri.ticker, "RIZ6");
    EXPECT_EQ(ri.name, "RTS-12.26");
    EXPECT_EQ(ri.priceStep, "10");
    EXPECT_EQ(ri.stepPrice, "18.47002");
    EXPECT_EQ(ri.pointValue, "1.847002");
    EXPECT_EQ(ri.margin, "31345.81");
    EXPECT_EQ(ri.lotVolume, "1");
    EXPECT_EQ(ri.lastTradeDate, "2026-12-17");
}

TEST(IssSecurities, SharesKeepTheirLotAndAMissingCloseIsNoFailure) {
    const SecuritiesBlock block = readSecurities(testing::normalShares(), ExchangeMarket::Shares);
    ASSERT_EQ(block.rows, 2u);
    EXPECT_EQ(block.instruments[0].ticker, "SBER");
    EXPECT_EQ(block.instruments[0].name, "Сбербанк");
    EXPECT_EQ(block.instruments[0].lotSize, "10");
    EXPECT_EQ(block.instruments[0].priceStep, "0.01");
    EXPECT_EQ(block.instruments[0].decimals, 2);
    EXPECT_EQ(block.instruments[0].prevPrice, "301.5");
    EXPECT_EQ(block.instruments[1].prevPrice, "");
}

TEST(IssSecurities, RefusesWhatItCannotTrustWithOneSentence) {
    const auto futuresWith = [](const FuturesRow& row) { return futuresJson({row}); };
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"<html><body>502 Bad Gateway</body></html>",
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {R"({"securities": {"columns": ["SECID"], "data": [["RIZ6"])",
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)"},
        {R"({"marketdata": {"columns": [], "data": []}})",
         "В ответе сервера биржи нет таблицы инструментов (securities)"},
        {securitiesJson(
             R"("SECID","SHORTNAME","DECIMALS","MINSTEP","STEPPRICE","LOTVOLUME","LASTTRADEDATE")",
             {R"(["RIZ6","RTS",0,10,18.47,1,"2026-12-17"])"}),
         "В ответе сервера биржи нет столбца INITIALMARGIN"},
        {futuresWith({.margin = "null"}), "У инструмента RIZ6 ГО (INITIALMARGIN) биржа не указала"},
        {futuresWith({.minStep = "0"}),
         "У инструмента RIZ6 шаг цены (MINSTEP) «0» — не положительное число"},
        {futuresWith({.stepPrice = "-18.47"}),
         "У инструмента RIZ6 стоимость шага цены (STEPPRICE) «-18.47» — не положительное число"},
        {futuresWith({.margin = "\"31345\""}),
         "У инструмента RIZ6 ГО (INITIALMARGIN) «31345» — не положительное число"},
        {futuresWith({.stepPrice = "1e999"}),
         "У инструмента RIZ6 стоимость шага цены (STEPPRICE) «1e999» — не положительное число"},
        {futuresWith({.decimals = "1.5"}),
         "У инструмента RIZ6 число знаков цены (DECIMALS) «1.5» — не целое число знаков"},
        {futuresWith({.lastTradeDate = "\"17.12.2026\""}),
         "У инструмента RIZ6 последний день торгов (LASTTRADEDATE) «17.12.2026» — не дата"},
        {securitiesJson(testing::kFuturesColumns, {R"(["RIZ6","RTS",0,10])"}),
         "Строка 1 ответа сервера биржи не совпадает со списком столбцов"},
        {futuresJson({{"<script>"}}),
         "Строка 1 ответа сервера биржи: код инструмента не похож на код биржи"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { readSecurities(c.body, ExchangeMarket::Futures); }), c.message)
            << c.body;
    EXPECT_EQ(errorOf([] {
                  readSecurities(securitiesJson(testing::kSharesColumns,
                                                {R"(["SBER","Сбербанк",2,10.5,0.01,300])"}),
                                 ExchangeMarket::Shares);
              }),
              "У инструмента SBER размер лота (LOTSIZE) — не целое число акций");
}

} // namespace
} // namespace pelorix
