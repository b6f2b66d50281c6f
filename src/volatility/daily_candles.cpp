/*
 * Builds the request for recent daily candles and answers DailyCandles::ask, either from the store
 * when today's stored candles still hold or by starting a fetch. The fetch's first callback trims
 * unfinished candles and stores the rest; its second reports the result, falling back on earlier
 * stored candles with a note when the fetch failed. Both callbacks hold copies of the folder,
 * ticker and time, not the object itself.
 */
#include "volatility/daily_candles.h"

#include "base/app_error.h"
#include "base/say.h"
#include "exchange/instrument_dates.h"
#include "volatility/candle_store.h"
#include "volatility/exchange_day.h"

#include <cstdio>

namespace pelorix {

namespace {

// A today that cannot be read is returned as it is; stepping back through sys_days carries the
// subtraction across months and years.
std::string daysBefore(const std::string& today, int days) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0;
    if (std::sscanf(today.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return today;
    const year_month_day from{sys_days{year{y} / month{m} / day{d}} - std::chrono::days{days}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(from.year()),
                  static_cast<unsigned>(from.month()), static_cast<unsigned>(from.day()));
    return text;
}

} // namespace

CandleRequest dailyCandleRequest(std::string ticker, ExchangeMarket market,
                                 const std::string& today) {
    return {std::move(ticker), market, 24, daysBefore(today, kDailyCandleDays), today};
}

DailyCandles::DailyCandles(CandleFetch& fetch, std::filesystem::path folder, const Clock& clock)
    : fetch_(fetch), folder_(std::move(folder)), clock_(clock) {}

void DailyCandles::ask(const std::string& ticker, ExchangeMarket market, Done done) {
    // Returns without ever calling done while a fetch runs.
    if (fetch_.running()) return;
    // Read once, so the store check, the trimming and the fetchedOn written all use the same day
    // and time.
    const ExchangeNow now = exchangeNow(clock_);
    {
        // Today's candles serve a second ask, unless they were fetched while the day still
        // traded and it is over now: its final candle is fetched then.
        CandleStore stored(folder_);
        const auto on = stored.fetchedOn(ticker);
        // Fetched today at 15:00 and asked again at 23:55: the day is over and 15:00 is before the
        // session's end, so it is fetched again; a bare stored date never counts as after the
        // session.
        if (on && on->substr(0, 10) == now.day && (!now.dayOver || afterEveningSession(*on)))
            return done({stored.daily(ticker), {}});
    }
    const std::filesystem::path folder = folder_;
    fetch_.start(
        dailyCandleRequest(ticker, market, now.day),
        [folder, ticker, now](std::vector<Candle>& candles) {
            // The candles are trimmed in place through the reference before they are written.
            candles = finishedCandles(std::move(candles), now.day, !now.dayOver);
            CandleStore(folder).put(ticker, candles, now.time);
        },
        [folder, ticker, done = std::move(done)](CandleFetch::Result result) {
            if (result.ok) return done({std::move(result.candles), {}});
            Answer answer;
            answer.note =
                fill(say("Candles", "Свечи %1 с биржи не загружены. %2"), {ticker, result.failure});
            // A failure to read the store becomes part of the note instead of being thrown, so
            // done is still called once.
            try {
                CandleStore stored(folder);
                // Stored candles are used whenever a fetch time is stored, even if the list itself
                // is empty.
                if (const auto on = stored.fetchedOn(ticker)) {
                    answer.candles = stored.daily(ticker);
                    answer.note += fill(say("Candles", " ATR — по свечам, загруженным %1."),
                                        {russianDate(on->substr(0, 10))});
                }
            } catch (const AppError& e) {
                answer.note += " " + e.message() + ".";
            }
            done(std::move(answer));
        });
}

} // namespace pelorix
