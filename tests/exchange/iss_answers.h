#pragma once

#include <string>
#include <vector>

namespace pelorix::testing {

// Answers of the exchange's information server in its real shape, for the tests that read them
// with no network: the whole board list in one answer, every column the server sends in its
// order (and one it added lately), nulls where the exchange has no figure, whole numbers with no
// point (270), trailing zeros (133395.00), the blocks beside the securities.

// One futures row; each value as its JSON text.
struct FuturesRow {
    std::string secid = "RIZ6", shortName = "\"RTS-12.26\"", decimals = "0", minStep = "10",
                stepPrice = "18.47002", margin = "31345.81", lotVolume = "1",
                lastTradeDate = "\"2026-12-17\"", imtime = "\"2026-12-11 19:00:00\"",
                prevSettle = "133395.00";
};

inline const std::string kFuturesColumns =
    R"("SECID","BOARDID","SHORTNAME","SECNAME","PREVSETTLEPRICE","DECIMALS","MINSTEP",)"
    R"("LASTTRADEDATE","LASTDELDATE","SECTYPE","LATNAME","ASSETCODE","PREVOPENPOSITION",)"
    R"("LOTVOLUME","INITIALMARGIN","HIGHLIMIT","LOWLIMIT","STEPPRICE","LASTSETTLEPRICE",)"
    R"("PREVPRICE","IMTIME","BUYSELLFEE","SCALPERFEE","NEGOTIATEDFEE","EXERCISEFEE",)"
    R"("SETTLEPRICE_CLR","NEWCOLUMN")";

inline std::string futuresRowJson(const FuturesRow& r) {
    const bool settled = r.prevSettle != "null";
    return "[\"" + r.secid + "\",\"RFUD\"," + r.shortName + ",\"Фьючерсный контракт " + r.secid +
           "\"," + r.prevSettle + "," + r.decimals + "," + r.minStep + "," + r.lastTradeDate + "," +
           r.lastTradeDate + ",\"RI\",\"" + r.secid + "\",\"RTS\",270," + r.lotVolume + "," +
           r.margin + "," + (settled ? "146730" : "null") + "," + (settled ? "120060" : "null") +
           "," + r.stepPrice + ",133395," + r.prevSettle + "," + r.imtime +
           ",2.09,1.05,4.18,5e-06,null,{\"unknown\":[1]}]";
}

inline std::string securitiesJson(const std::string& columns,
                                  const std::vector<std::string>& rows) {
    std::string data;
    for (const std::string& row : rows)
        data += (data.empty() ? "" : ",\n") + row;
    return "{\n\"securities\": {\n\t\"columns\": [" + columns + "], \n\t\"data\": [\n" + data +
           "\n\t]\n},\n\"marketdata\": {\n\t\"columns\": [\"SECID\", \"BOARDID\", \"LAST\"], "
           "\n\t\"data\": [\n[\"RIZ6\", \"RFUD\", null]\n\t]\n},\n\"dataversion\": "
           "{\n\t\"columns\": "
           "[\"data_version\", \"seqnum\"], \n\t\"data\": [\n[8710, 20261212190500]\n\t]\n},\n"
           "\"marketdata_yields\": {\n\t\"columns\": [\"boardid\", \"secid\"], \n\t\"data\": [\n"
           "\n\t]\n}}";
}

inline std::string futuresJson(const std::vector<FuturesRow>& rows) {
    std::vector<std::string> json;
    for (const FuturesRow& r : rows)
        json.push_back(futuresRowJson(r));
    return securitiesJson(kFuturesColumns, json);
}

inline const std::string kSharesColumns =
    R"("SECID","BOARDID","SHORTNAME","PREVPRICE","LOTSIZE","FACEVALUE","STATUS","BOARDNAME",)"
    R"("DECIMALS","SECNAME","REMARKS","MARKETCODE","INSTRID","SECTORID","MINSTEP","PREVWAPRICE",)"
    R"("FACEUNIT","PREVDATE","ISSUESIZE","ISIN","LATNAME","REGNUMBER","PREVLEGALCLOSEPRICE",)"
    R"("CURRENCYID","SECTYPE","LISTLEVEL","SETTLEDATE")";

// One share's row: ticker, name, close (JSON text), lot, decimals, step.
inline std::string shareRowJson(const std::string& secid, const std::string& name,
                                const std::string& prevPrice, const std::string& lot,
                                const std::string& decimals, const std::string& step) {
    return "[\"" + secid + "\",\"TQBR\",\"" + name + "\"," + prevPrice + "," + lot +
           ",3,\"A\",\"Т+: Акции и ДР - безадрес.\"," + decimals + ",\"" + name +
           " ПАО ао\",null,\"FNDT\",\"EQIN\",null," + step + "," + prevPrice +
           ",\"SUR\",\"2026-12-11\",21586948000,\"RU0009029540\",\"" + secid + "\",\"10301481B\"," +
           prevPrice + ",\"SUR\",\"1\",1,\"2026-12-15\"]";
}

inline std::string normalShares() {
    return securitiesJson(kSharesColumns,
                          {shareRowJson("SBER", "Сбербанк", "301.5", "10", "2", "0.01"),
                           shareRowJson("GAZP", "ГАЗПРОМ ао", "null", "10", "2", "0.01")});
}

// RIZ6 at 18,47002 rubles a step of 10 points, SiZ6 at 1 ruble a step of 1.
inline std::string normalFutures() {
    return futuresJson({{"RIZ6"},
                        {"SiZ6", "\"Si-12.26\"", "0", "1", "1", "18210.5", "1000", "\"2026-12-17\"",
                         "null", "null"}});
}

inline std::string emptyList(const std::string& columns) {
    return securitiesJson(columns, {});
}

// `count` futures FT0000…, for long lists and benchmarks.
inline std::vector<FuturesRow> manyFutures(int count, int from = 0) {
    std::vector<FuturesRow> rows;
    for (int i = from; i < from + count; ++i) {
        std::string n = std::to_string(i);
        rows.push_back({"FT" + std::string(4 - std::min<std::size_t>(4, n.size()), '0') + n});
    }
    return rows;
}

} // namespace pelorix::testing
