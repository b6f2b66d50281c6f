// Times what the instrument box costs the trader as he types a ticker over 10,000 stored
// instruments (goal on the developers' machine: 1 ms a key, the entries shown included), and
// the search built once when he comes to the box.
#include "../timings.h"
#include "exchange/instrument_search.h"
#include "exchange/instrument_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// 10,000 contracts as the exchange names them: codes, Cyrillic and Latin names, last trading
// days over three years (a tenth of them already past).
std::vector<pelorix::ExchangeInstrument> manyContracts() {
    const char* underlyings[] = {"Сбербанк", "Газпром", "RTS", "Si", "Brent", "Золото"};
    std::vector<pelorix::ExchangeInstrument> all;
    for (int n = 0; n < 10000; ++n) {
        pelorix::ExchangeInstrument i;
        i.market = pelorix::ExchangeMarket::Futures;
        i.ticker = "F" + std::to_string(10000 + n).substr(1);
        const int month = 1 + n % 12;
        const int year = 2026 + n % 3;
        i.name = std::string(underlyings[n % 6]) + "-" + std::to_string(month) + "." +
                 std::to_string(year % 100);
        i.longName = "Фьючерсный контракт " + i.name;
        i.lastTradeDate =
            std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-15";
        all.push_back(std::move(i));
    }
    return all;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace pelorix;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pelorix-ticker-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        InstrumentStore store(folder);
        store.replaceAll(manyContracts());
        std::optional<InstrumentSearch> search;
        pelorix::bench::reportTimings(
            "the box's search built from 10000 stored", runs / 10 + 1,
            [&] { search.emplace(store.all(ExchangeMarket::Futures), "2026-12-14"); });
        // Each key of a ticker or a name as typed, with the entries the box would list.
        for (const char* typed : {"F", "F12", "F1234", "сбер", "золото-3", "SIH7X", "ц"}) {
            const std::string what = std::string("one key: «") + typed + "» among 10000";
            pelorix::bench::reportTimings(what.c_str(), runs, [&] {
                std::vector<std::string> entries;
                for (const ExchangeInstrument* i : search->find(typed, 50))
                    entries.push_back(completionEntry(*i));
                if (entries.size() > 50) std::abort();
            });
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
