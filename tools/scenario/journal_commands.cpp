/*
 * Runs the runner's journal commands: saving the last calculation, moving the script's clock,
 * recording outcomes and states, printing the journal and its fills, measuring excursions, and CSV
 * export and import. runJournalCommand splits the line's verb from its argument and passes the
 * argument to one helper. Helpers that change the journal take the entry's index from a fresh copy
 * of the entries, check it before the change, and make the change inside program.dispatch.
 * Printing helpers read the entries once and format every number with the environment's decimal
 * separator.
 */
#include "journal_commands.h"

#include "excursion_commands.h"
#include "script_text.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "calc/limit_breach.h"
#include "calc/verdict.h"
#include "formats/csv.h"
#include "journal/journal_csv.h"
#include "journal/journal_exits.h"
#include "journal/journal_fields.h"
#include "journal/journal_import.h"
#include "journal/journal_stats.h"
#include "journal/journal_targets.h"
#include "statements/fill_pairing.h"
#include "statements/plan_match.h"
#include "storage/atomic_file.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pelorix::scenario {

// Printed by main's --help under the heading for the trade journal and CSV files; the verbs it
// lists are the ones runJournalCommand accepts.
const char* const kJournalHelp =
    R"(  journal save [TIME]         "Записать в журнал" after the last calculation, printing
                              what it reports as `saved "TEXT"`; TIME
                              ("YYYY-MM-DD HH:MM:SS") stamps this and later saves
  journal outcome N PRICE DATE [NOTE]
                              record the outcome of entry N of the journal (0 = newest):
                              exit price as typed, exit date YYYY-MM-DD, an optional note
  journal clock TIME          the program's clock stands at TIME ("YYYY-MM-DD HH:MM:SS"):
                              the stamp of later saves, the day the journal window offers
  journal state N WORD        the journal window's "Сменить состояние" for entry N
                              (0 = newest): План, Открыта, Отменена
  journal states              print each entry's state and the limits it broke, newest
                              first
  journal dump                print the entries newest first, the statistics and the curve
  journal export FILE         write the journal as CSV to FILE of the program folder
  journal excursions          fetch the intraday candles of each closed stock and futures
                              trade from $PELORIX_EXCHANGE_URL, store its MAE and MFE and
                              print them in R, newest first, with their statistics
  journal import FILE         check FILE of the program folder for the journal in the import
                              preview (ImportPreview); its writeButton writes, printing
                              `imported "TEXT"`
)";

namespace {

// A missing value prints as '-', so every field keeps its place in the line.
std::string optional(const std::optional<Real>& v, char sep) {
    return v ? formatNumber(*v, sep) : "-";
}

// What a trade made of a broker's fills adds to its entry: nothing for one typed by hand.
std::string fillsOf(const JournalEntry& e, char sep) {
    if (e.byFills.empty()) return {};
    std::string text = " account=\"" + escape(e.account) + "\" fills=" + e.byFills +
                       " filled=" + optional(e.filledSize, sep) + "@" +
                       optional(e.filledEntry, sep) + " costs=" + optional(e.fillCosts, sep);
    // Slippage is printed only for a trade joined to a plan; other trades made of fills print only
    // the account, the fills, the filled size and price, and the costs.
    if (e.byFills == kJoinedPlan)
        text += " slip=" + optional(e.entrySlipSteps, sep) + "/" + optional(e.entrySlipMoney, sep) +
                " stopslip=" + optional(e.stopSlipSteps, sep);
    return text;
}

// The journal's fills, each with the entry (by its time saved) of the trades it made.
void dumpFills(Program& program, const std::vector<JournalEntry>& entries) {
    const char sep = program.env().decimalSeparator;
    // Looks the id up linearly among the entries passed in; an id with no entry among them prints
    // '-'.
    const auto savedAt = [&](std::int64_t id) -> std::string {
        for (const JournalEntry& e : entries)
            if (e.id == id) return e.savedAt;
        return "-";
    };
    // The rest= part is printed only when restEntry is nonzero.
    for (const PairedFill& f : program.journal.fills())
        std::cout << "fill \"" << escape(f.account) << "\" " << escape(f.tradeNumber) << " "
                  << (f.side == FillSide::Buy ? "buy" : "sell") << " " << f.instrument << " "
                  << f.time << " " << formatNumber(f.price, sep) << " x "
                  << formatNumber(f.units, sep) << " fees=" << formatNumber(f.fees, sep)
                  << " swap=" << formatNumber(f.swap, sep) << " trade=" << savedAt(f.entry)
                  << (f.restEntry ? " rest=" + savedAt(f.restEntry) : "") << "\n";
    // The plans line is printed only when planKeepingWords returns text.
    const std::string kept = planKeepingWords(planKeepingOf(refsTo(entries)), sep);
    if (!kept.empty()) std::cout << "plans " << kept << "\n";
}

void dumpJournal(Program& program) {
    const char sep = program.env().decimalSeparator;
    const std::vector<JournalEntry> entries = program.journal.entries();
    // Risk, yield, result and R are rounded to two decimals before formatting; prices and sizes
    // are printed as stored.
    for (const JournalEntry& e : entries)
        std::cout
            << "entry " << e.savedAt << " " << marketName(e.market) << " \"" << escape(e.instrument)
            << "\" " << sideName(e.side) << " entry=" << formatNumber(e.entry, sep)
            << " stop=" << formatNumber(e.stop, sep) << " target=" << formatNumber(e.target, sep)
            << (e.targets.empty() ? "" : " targets=\"" + escape(targetsText(e.targets, sep)) + "\"")
            << " size=" << formatNumber(e.takenSize, sep)
            << " optimal=" << optional(e.optimalSize, sep)
            << " risk=" << formatNumber(roundDecimalTo2(e.riskMoney), sep) << " " << e.currency
            << " (" << formatNumber(roundDecimalTo2(e.riskPercent), sep) << "%)"
            << " yield=" << formatNumber(roundDecimalTo2(e.yieldMoney), sep) << " verdict=\""
            << escape(shownVerdict(e.verdict, e.market, e.side))
            << "\" exit=" << optional(e.exitPrice, sep) << " "
            << (e.exitDate.empty() ? "-" : e.exitDate) << " result="
            << optional(e.resultMoney ? std::optional<Real>(roundDecimalTo2(*e.resultMoney))
                                      : std::nullopt,
                        sep)
            << " R="
            << optional(e.resultR ? std::optional<Real>(roundDecimalTo2(*e.resultR)) : std::nullopt,
                        sep)
            << " note=\"" << escape(e.note) << "\""
            << (e.tags.empty() ? "" : " tags=\"" + escape(e.tags) + "\"")
            << (e.exits.empty() ? "" : " exits=\"" + escape(exitsText(e.exits, sep)) + "\"")
            << fillsOf(e, sep) << "\n";
    // The statistics and the curve are computed over the same copy the entry lines came from, so
    // all parts of the dump agree.
    const JournalStatistics s = statisticsOf(entries);
    auto two = [&](const std::optional<Real>& v) {
        return v ? formatNumber(roundDecimalTo2(*v), sep) : std::string("-");
    };
    std::cout << "statistics count=" << s.count << " closed=" << s.closed
              << " winrate=" << two(s.winRatePercent) << " averageR=" << two(s.averageR)
              << " expectancyR=" << two(s.expectancyR) << " expectancy=" << two(s.expectancyMoney)
              << " profitfactor=" << two(s.profitFactor) << " drawdownR=" << two(s.largestDrawdownR)
              << "\n";
    // describe returns one text; it is split at newlines and each line is printed with the curve
    // prefix.
    std::istringstream curve(equityCurve(entries).describe(sep));
    for (std::string line; std::getline(curve, line);)
        std::cout << "curve " << line << "\n";
    dumpFills(program, entries);
}

void recordOutcome(Program& program, const std::string& rest) {
    std::istringstream in(rest);
    std::size_t n = 0;
    std::string price, date;
    in >> n >> price >> date;
    std::string note;
    // The note is the rest of the line after leading blanks, unescaped later; it may hold spaces
    // and may be empty.
    std::getline(in >> std::ws, note);
    std::vector<JournalEntry> entries = program.journal.entries();
    // With three entries, n=3 stops the script with this error and 0 to 2 pass; the entry handed
    // over is taken from this same copy.
    if (n >= entries.size()) throw std::runtime_error("no journal entry " + std::to_string(n));
    program.dispatch([&] {
        // The price is parsed with the environment's separator, so its comma or point must match
        // --decimal.
        const Real exit = parseNumber(price, program.env().decimalSeparator);
        program.journal.recordOutcome(entries[n], exit, date, unescape(note));
    });
}

void changeState(Program& program, const std::string& rest) {
    std::istringstream in(rest);
    std::size_t n = 0;
    std::string word;
    in >> n >> word;
    std::vector<JournalEntry> entries = program.journal.entries();
    if (n >= entries.size()) throw std::runtime_error("no journal entry " + std::to_string(n));
    program.dispatch([&] {
        // stateOfWord gives nothing for a word it does not know; the refusal is then thrown inside
        // the dispatched action, before setState.
        const auto state = stateOfWord(word);
        if (!state)
            throw Refusal("Состояние «" + word + "» — не «План», «Открыта» или «Отменена».");
        program.journal.setState(entries[n], *state);
    });
}

void printStates(Program& program) {
    const char sep = program.env().decimalSeparator;
    const std::vector<JournalEntry> entries = program.journal.entries();
    // i is the same index the state and outcome commands take.
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::cout << "state " << i << " " << stateWord(entries[i].state) << " limits=\""
                  << escape(shownBreaches(entries[i].brokenLimits, sep)) << "\"\n";
}

} // namespace

bool runJournalCommand(Program& program, FixedClock& clock, const std::string& command,
                       const std::string& rest) {
    // Any other command returns false, so the runner can offer the line to the next part.
    if (command != "journal") return false;
    // The verb runs up to the first space and arg is the rest after that one space: 'export
    // out.csv' gives verb export and arg out.csv, while 'dump' alone gives an empty arg because no
    // character follows.
    const std::string verb = rest.substr(0, rest.find(' '));
    const std::string arg = rest.size() > verb.size() ? rest.substr(verb.size() + 1) : "";
    // The path is built for every verb but used only by export and import.
    const auto file = program.env().programFolder / arg;
    const char sep = program.env().decimalSeparator;
    if (command == "journal" && verb == "save") {
        // The clock is moved before the save, so the given time stamps this save and the later
        // ones.
        if (!arg.empty()) clock.set(arg);
        program.dispatch([&] {
            const SavedPlan saved = program.planRecorder.save();
            std::cout << "saved \"" << saved.report << "\"\n";
        });
    } else if (command == "journal" && verb == "clock") {
        clock.set(arg);
    } else if (command == "journal" && verb == "outcome") {
        recordOutcome(program, arg);
    } else if (command == "journal" && verb == "state") {
        changeState(program, arg);
    } else if (command == "journal" && verb == "states") {
        printStates(program);
    } else if (command == "journal" && verb == "dump") {
        dumpJournal(program);
    } else if (command == "journal" && verb == "excursions") {
        measureExcursions(program);
    } else if (command == "journal" && verb == "export") {
        // The CSV is written from the entries as they stand when the dispatched action runs.
        program.dispatch([&] { writeCsvFile(file, journalCsv(program.journal.entries(), sep)); });
    } else if (command == "journal" && verb == "import") {
        program.dispatch([&] {
            // The import is only started here; the preview's writeButton does the writing, and the
            // callback prints its report then.
            program.ImportPreview.start(journalImportJob(
                program.journal, file, sep, program.journal.entries(),
                [](const std::string& report) { std::cout << "imported \"" << report << "\"\n"; }));
        });
    } else {
        // A journal line with an unknown verb throws rather than returning false, so no other part
        // of the runner sees it.
        throw std::runtime_error("unknown command " + command + " " + verb);
    }
    return true;
}

} // namespace pelorix::scenario
