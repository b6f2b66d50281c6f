/*
 * Measures the MAE and MFE of the journal's closed trades from exchange candles, stores them in
 * the journal and prints them. The closed entries are copied once. Their held times are worked out
 * from the journal's fills, and the candle request each measurable trade will make is printed
 * before the job starts. The job's report callback stores the measured values through the
 * program's dispatch. The candle link is then served to its end, and only after that are the
 * stored values, the report and their statistics read back from the journal.
 */
#include "excursion_commands.h"

#include "plain_http_link.h"
#include "script_text.h"

#include "journal/excursion_job.h"
#include "journal/trade_excursions.h"
#include "statements/held_times.h"
#include "volatility/iss_candle_source.h"

#include <iostream>

namespace pelorix::scenario {

namespace {

std::string rText(const std::optional<double>& r, char sep) {
    return r ? signedTwoDecimals(*r, sep) + " R" : "-";
}

} // namespace

void measureExcursions(Program& program) {
    const char sep = program.env().decimalSeparator;
    PlainHttpLink link;
    IssCandleSource source(link, exchangeAddress());
    ExcursionJob job(source);
    std::vector<JournalEntry> closed;
    for (const JournalEntry& e : program.journal.entries())
        if (e.state == EntryState::Closed) closed.push_back(e);
    HeldTimesById held =
        heldTimes(program.journal.fills(), closed, program.journal.serverOffsets());
    for (const JournalEntry& e : closed)
        if (excursionSkip(e) == ExcursionSkip::Measurable) {
            const auto times = held.find(e.id);
            // An entry with no held times in the map is asked for with a null pointer instead of
            // its times.
            const CandleAsk ask = excursionAsk(e, times == held.end() ? nullptr : &times->second);
            std::cout << "ask " << ask.ticker << " interval=" << ask.interval << " " << ask.from
                      << ".." << ask.till << "\n";
        }
    std::string report;
    job.start(
        closed, {},
        [&](const ExcursionJob::Report& r) {
            program.dispatch([&] { program.journal.setExcursions(r.measured); });
            // The callback fills report; if it has not run by the time serveAll returns, an empty
            // report is printed.
            report = excursionReportText(r);
        },
        std::move(held));
    link.serveAll();
    std::cout << "excursions \"" << report << "\"\n";
    // n counts every entry, closed or not, so the printed number is the entry's place in the
    // journal, the same N the other journal commands take.
    std::size_t n = 0;
    for (const JournalEntry& e : program.journal.entries()) {
        if (e.state == EntryState::Closed)
            std::cout << "excursion " << n << " \"" << escape(e.instrument)
                      << "\" mae=" << rText(e.maeR, sep) << " mfe=" << rText(e.mfeR, sep) << "\n";
        ++n;
    }
    EntryRefs shown;
    // Kept as a named copy because shown holds pointers into it, and they must stay valid through
    // the statistics call.
    const std::vector<JournalEntry> all = program.journal.entries();
    for (const JournalEntry& e : all)
        shown.push_back(&e);
    std::cout << "statistics \""
              << excursionStatisticsText(excursionStatistics(closedInOrder(shown)), sep) << "\"\n";
}

} // namespace pelorix::scenario
