#include "volatility_commands.h"

#include "base/app_error.h"
#include "volatility/atr.h"
#include "volatility/candle_store.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pelorix::scenario {

const char* const kVolatilityHelp =
    R"(  candles read TICKER FILE…   page through the candles answers FILE… of the program folder
                              (written by write) as a fetch pages through the exchange's,
                              leave out the script's day (still trading) and store the rest
                              as the ticker's daily candles; prints what was stored or the
                              answer's error
  candles TICKER              print the ticker's stored daily candles
  atr TICKER [wilder|simple] [PERIOD]
                              print the ATR of the stored candles (Wilder's and 14 unless
                              named), floored against the last close
)";

namespace {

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
    const std::size_t received = pager.start();
    const std::vector<Candle> finished =
        finishedCandles(pager.release(), clock.today(), /*todayTrades=*/true);
    CandleStore(program.env().dataFolder()).put(ticker, finished, clock.today());
    std::cout << "stored " << finished.size() << " of " << received << " candles\n";
}

void printCandles(Program& program, const std::string& ticker) {
    const char sep = program.env().decimalSeparator;
    for (const Candle& c : CandleStore(program.env().dataFolder()).daily(ticker))
        std::cout << "candle " << c.begin << " open=" << formatNumber(c.open, sep)
                  << " close=" << formatNumber(c.close, sep)
                  << " high=" << formatNumber(c.high, sep) << " low=" << formatNumber(c.low, sep)
                  << "\n";
}

void printAtr(Program& program, std::istringstream& in) {
    std::string ticker, method = "wilder";
    int period = 14;
    in >> ticker;
    for (std::string word; in >> word;) {
        if (word == "wilder" || word == "simple")
            method = word;
        else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos &&
                 word.size() < 6)
            period = std::stoi(word);
        else
            throw std::runtime_error("atr TICKER [wilder|simple] [PERIOD]: " + word);
    }
    const std::vector<Candle> candles = CandleStore(program.env().dataFolder()).daily(ticker);
    const Real price = candles.empty() ? 0 : candles.back().close;
    const Atr atr = averageTrueRange(
        candles, method == "wilder" ? AtrMethod::Wilder : AtrMethod::Simple, period, price);
    std::cout << "atr \"" << atrText(atr, program.env().decimalSeparator) << "\"\n";
}

} // namespace

bool runVolatilityCommand(Program& program, const Clock& clock, const std::string& command,
                          const std::string& rest) {
    std::istringstream in(rest);
    if (command == "candles") {
        if (rest.starts_with("read ")) {
            std::string read;
            in >> read;
            readCandleAnswers(program, clock, in);
        } else {
            printCandles(program, rest);
        }
    } else if (command == "atr") {
        printAtr(program, in);
    } else {
        return false;
    }
    return true;
}

} // namespace pelorix::scenario
