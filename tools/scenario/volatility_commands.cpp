/*
 * Runs the runner's candles and atr commands over daily candles. "candles read" feeds answer files
 * through a CandlePager page by page, drops the day still trading and stores the rest. "candles
 * TICKER" and atr get their candles through dailyCandles. That function asks program.dailyCandles
 * and then serves candleLink so the requests are answered before the result is read; without an
 * exchange address it reads the CandleStore. atr computes the average true range with the
 * settings' method and period unless the script names others, and printStop turns it into a stop
 * for the ticket's entry.
 */
#include "volatility_commands.h"

#include "base/app_error.h"
#include "exchange/exchange_decimal.h"
#include "volatility/atr.h"
#include "volatility/atr_settings.h"
#include "volatility/atr_stop.h"
#include "volatility/candle_store.h"
#include "volatility/exchange_day.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pelorix::scenario {

const char* const kVolatilityHelp =
    R"(  candles read TICKER FILE…   page through the candles answers FILE… of the program folder
                              (written by write) as a fetch pages through the exchange's,
                              leave out the script's day while it trades (until 23:50
                              Moscow time, the clock's) and store the rest
                              as the ticker's daily candles; prints what was stored or the
                              answer's error
  candles TICKER              print the ticker's daily candles: with $PELORIX_EXCHANGE_URL
                              set, fetched from it (paged, today's left out, stored) unless
                              fetched today, a failure printed as note "…"; without it the
                              stored ones
  atr TICKER [wilder|simple] [PERIOD]
                              print the ATR of those candles (the ATR settings' method and
                              period unless named), floored against the ticket's entry or
                              else the last close; with an entry on Stocks or Futures also
                              the stop it gives for the ticket's side, k of the market's ATR
                              settings, on the ticket's price step
)";

namespace {

// Reads the whole file as bytes; a file that cannot be opened throws runtime_error naming it.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("no file " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void readCandleAnswers(Program& program, const Clock& clock, std::istringstream& in) {
    std::string ticker;
    in >> ticker;
    CandlePager pager;
    CandlePager::Next next = CandlePager::Next::Ask;
    // Stops at the first page the pager does not answer Ask to, or when the files run out; files
    // after that point are never read.
    for (std::string file; next == CandlePager::Next::Ask && in >> file;) {
        std::cout << "ask start=" << pager.start() << " answer=" << file << "\n";
        try {
            next = pager.take(readCandles(readFile(program.env().dataFolder() / file)));
        } catch (const AppError& e) {
            std::cout << "error \"" << e.message() << "\"\n";
            return;
        }
    }
    if (next == CandlePager::Next::Repeated) std::cout << "repeated: paging stopped\n";
    // The pager's start after the last page is printed as the number of candles received.
    const std::size_t received = pager.start();
    const ExchangeNow now = exchangeNow(clock);
    // The third argument is true while the day is still trading, so only then is the candle of
    // now.day left out.
    const std::vector<Candle> finished = finishedCandles(pager.release(), now.day, !now.dayOver);
    CandleStore(program.env().dataFolder()).put(ticker, finished, now.time);
    std::cout << "stored " << finished.size() << " of " << received << " candles\n";
}

// The market a ticker's candles are asked on: its stored instrument's, else the ticket's tab.
ExchangeMarket marketOf(Program& program, const std::string& ticker) {
    // A stored instrument wins over the ticket's tab; any tab but Futures, Forex included, asks on
    // Shares.
    if (const auto stored = program.exchangeInstruments.find(ticker)) return stored->market;
    return program.Form1.market() == MarketTab::Futures ? ExchangeMarket::Futures
                                                        : ExchangeMarket::Shares;
}

// The ticker's daily candles as the ticket's stop by ATR gets them: over the exchange named by
// $PELORIX_EXCHANGE_URL (today's stored ones when there are); without it, the stored ones.
std::vector<Candle> dailyCandles(Program& program, PlainHttpLink& link, const std::string& ticker) {
    const char* url = std::getenv("PELORIX_EXCHANGE_URL");
    // An unset or empty PELORIX_EXCHANGE_URL, or a program without a daily-candles source, reads
    // the stored candles only.
    if (!url || !*url || !program.dailyCandles)
        return CandleStore(program.env().dataFolder()).daily(ticker);
    DailyCandles::Answer answer;
    // The callback only moves the answer out; if it is never called, answer stays default, with no
    // candles and no note.
    program.dailyCandles->ask(ticker, marketOf(program, ticker),
                              [&answer](DailyCandles::Answer a) { answer = std::move(a); });
    // Serving the link answers the requests that ask queued, and any the answers lead to, before
    // answer is read.
    link.serveAll();
    if (!answer.note.empty()) std::cout << "note \"" << answer.note << "\"\n";
    return std::move(answer.candles);
}

void printCandles(Program& program, PlainHttpLink& link, const std::string& ticker) {
    const char sep = program.env().decimalSeparator;
    for (const Candle& c : dailyCandles(program, link, ticker))
        std::cout << "candle " << c.begin << " open=" << formatNumber(c.open, sep)
                  << " close=" << formatNumber(c.close, sep)
                  << " high=" << formatNumber(c.high, sep) << " low=" << formatNumber(c.low, sep)
                  << "\n";
}

// The stop the ATR gives for the ticket's entry and side, as the ticket's key would type it.
void printStop(Program& program, const Atr& atr, ExchangeMarket market, const AtrSettings& s) {
    TForm1& ticket = program.Form1;
    const char sep = program.env().decimalSeparator;
    // Edit3 is read as the entry price; numberOrNone gives none for text that is no number.
    const auto entry = numberOrNone(ticket.Edit3.text(), sep);
    // No stop is printed when the ATR has too few candles, on the Forex tab, or without a positive
    // entry; !(*entry > 0) also rejects NaN.
    if (!atr.enough || ticket.market() == MarketTab::Forex || !entry || !(*entry > 0)) return;
    const PositionSide side = ticket.inputs().side;
    const Real k = s.k(market);
    const auto step = typedDecimal(ticket.priceStepEdit.text(), sep);
    // A price step that typedDecimal cannot read gives "none" instead of a stop.
    const auto stop = step ? atrStop(*entry, side, k, atr.value, *step) : std::nullopt;
    std::cout << "stop " << sideName(side) << " entry=" << ticket.Edit3.text()
              << " k=" << formatNumber(k, sep) << " step=" << ticket.priceStepEdit.text() << ": "
              << (stop ? formatNumber(parseNumber(*stop, '.'), sep) : std::string("none")) << "\n";
}

void printAtr(Program& program, PlainHttpLink& link, std::istringstream& in) {
    const char sep = program.env().decimalSeparator;
    const AtrSettings settings = readAtrSettings(program.env().dataFolder(), sep);
    // Settings with a problem are still used, after the problem is printed.
    if (!settings.problem.empty()) std::cout << "settings \"" << settings.problem << "\"\n";
    std::string ticker, method = settings.method == AtrMethod::Wilder ? "wilder" : "simple";
    int period = settings.period;
    in >> ticker;
    // The remaining words, in any order, set the method or the period, and a later word overrides
    // an earlier one: "atr SBER 14 simple 20" uses simple over 20.
    for (std::string word; in >> word;) {
        if (word == "wilder" || word == "simple")
            method = word;
        else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos &&
                 word.size() < 6)
            period = std::stoi(word);
        else
            throw std::runtime_error("atr TICKER [wilder|simple] [PERIOD]: " + word);
    }
    const std::vector<Candle> candles = dailyCandles(program, link, ticker);
    const auto entry = numberOrNone(program.Form1.Edit3.text(), sep);
    // The ATR's price is the ticket's entry when positive, else the last candle's close, else 0
    // when there are no candles.
    const Real price = entry && *entry > 0 ? *entry : candles.empty() ? 0 : candles.back().close;
    const ExchangeMarket market = marketOf(program, ticker);
    const Atr atr = averageTrueRange(
        candles, method == "wilder" ? AtrMethod::Wilder : AtrMethod::Simple, period, price);
    std::cout << "atr \""
              << atrText(atr, sep, market == ExchangeMarket::Futures ? "пункт." : "руб.") << "\"\n";
    printStop(program, atr, market, settings);
}

} // namespace

bool runVolatilityCommand(Program& program, const Clock& clock, PlainHttpLink& candleLink,
                          const std::string& command, const std::string& rest) {
    std::istringstream in(rest);
    if (command == "candles") {
        // The trailing space is required, so a bare "candles read" is taken as the ticker "read".
        if (rest.starts_with("read ")) {
            std::string read;
            in >> read;
            readCandleAnswers(program, clock, in);
        } else {
            // The whole rest is the ticker, spaces included.
            printCandles(program, candleLink, rest);
        }
    } else if (command == "atr") {
        printAtr(program, candleLink, in);
    } else {
        return false;
    }
    return true;
}

} // namespace pelorix::scenario
