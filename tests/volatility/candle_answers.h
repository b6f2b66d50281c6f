#pragma once

#include "volatility/candles.h"

#include <string>
#include <vector>

namespace pelorix::testing {

// A candles answer in the information server's shape: the metadata block beside the columns,
// value and volume among them, whole prices written with no point (270), others with trailing
// zeros (270.50).
inline const std::string kCandleColumns =
    R"("open", "close", "high", "low", "value", "volume", "begin", "end")";

inline std::string candlesJson(const std::vector<std::string>& rows,
                               const std::string& columns = kCandleColumns) {
    std::string data;
    for (const std::string& row : rows)
        data += (data.empty() ? "" : ",\n") + row;
    return "{\n\"candles\": {\n\t\"metadata\": {\n\t\t\"open\": {\"type\": \"double\"},\n\t\t"
           "\"begin\": {\"type\": \"datetime\", \"bytes\": 19, \"max_size\": 0}\n\t},\n\t"
           "\"columns\": [" +
           columns + "], \n\t\"data\": [\n" + data + "\n\t]\n}}";
}

// One daily candle row with the columns of kCandleColumns.
inline std::string candleRow(const std::string& open, const std::string& close,
                             const std::string& high, const std::string& low,
                             const std::string& day) {
    return "[" + open + ", " + close + ", " + high + ", " + low + ", 1234567890.5, 4567, \"" + day +
           " 00:00:00\", \"" + day + " 23:49:59\"]";
}

} // namespace pelorix::testing
