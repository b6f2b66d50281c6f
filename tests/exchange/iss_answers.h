#pragma once

#include <string>
#include <vector>

namespace pelorix::testing {

// Hand-written answers of the exchange's information server in its documented shape, for the
// tests that read them with no network.

// One futures row in the order of `futuresColumns`: SECID, SHORTNAME, DECIMALS, MINSTEP,
// STEPPRICE, INITIALMARGIN, LOTVOLUME, LASTTRADEDATE, each value as its JSON text.
struct FuturesRow {
    std::string secid = "RIZ6", shortName = "\"RTS-6.26\"", decimals = "0", minStep = "10",
                stepPrice = "18.47002", margin = "31345.81", lotVolume = "1",
                lastTradeDate = "\"2026-12-17\"";
};

inline std::string futuresRowJson(const FuturesRow& r) {
    return "[\"" + r.secid + "\"," + r.shortName + "," + r.decimals + "," + r.minStep + "," +
           r.stepPrice + "," + r.margin + "," + r.lotVolume + "," + r.lastTradeDate + "]";
}

inline std::string securitiesJson(const std::string& columns,
                                  const std::vector<std::string>& rows) {
    std::string data;
    for (const std::string& row : rows)
        data += (data.empty() ? "" : ",\n") + row;
    return "{\"securities\": {\"columns\": [" + columns + "],\n\"data\": [" + data + "]}}";
}

inline const std::string kFuturesColumns =
    R"("SECID","SHORTNAME","DECIMALS","MINSTEP","STEPPRICE","INITIALMARGIN","LOTVOLUME","LASTTRADEDATE")";
inline const std::string kSharesColumns =
    R"("SECID","SHORTNAME","DECIMALS","LOTSIZE","MINSTEP","PREVPRICE")";

inline std::string futuresJson(const std::vector<FuturesRow>& rows) {
    std::vector<std::string> json;
    for (const FuturesRow& r : rows)
        json.push_back(futuresRowJson(r));
    return securitiesJson(kFuturesColumns, json);
}

// RIZ6 at 18,47002 rubles a step of 10 points, SiZ6 at 1 ruble a step of 1.
inline std::string normalFutures() {
    return futuresJson(
        {{"RIZ6"}, {"SiZ6", "\"Si-12.26\"", "0", "1", "1", "18210.5", "1000", "\"2026-12-17\""}});
}

inline std::string normalShares() {
    return securitiesJson(kSharesColumns, {R"(["SBER","Сбербанк",2,10,0.01,301.5])",
                                           R"(["GAZP","ГАЗПРОМ ао",2,10,0.01,null])"});
}

inline std::string emptyList(const std::string& columns) {
    return securitiesJson(columns, {});
}

// `count` futures FT0000…, for paging and benchmarks.
inline std::vector<FuturesRow> manyFutures(int count, int from = 0) {
    std::vector<FuturesRow> rows;
    for (int i = from; i < from + count; ++i) {
        std::string n = std::to_string(i);
        rows.push_back({"FT" + std::string(4 - std::min<std::size_t>(4, n.size()), '0') + n});
    }
    return rows;
}

} // namespace pelorix::testing
