/*
 * Runs the runner's "statement" commands. import reads a broker's file, pairs its fills against
 * the journal's fills, entries and stored instruments, prints the preview line by line and keeps
 * the plan. write then puts that kept plan's fills into the journal and forgets it. The plan lives
 * in a function-local static, so an import must come before a write, and a second import replaces
 * one not yet written. import, write and offset run through program.dispatch, while fixture copies
 * its file directly.
 */
#include "statement_commands.h"

#include "statements/instrument_facts.h"
#include "statements/statement_import.h"
#include "statements/statement_import_job.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace pelorix::scenario {

const char* const kStatementHelp =
    R"(  statement import FILE       read FILE of the program folder as a broker's statement, pair
                              its fills into trades against the journal and its plans, and
                              print the preview: the counts, each trade made, each refusal
  statement write             write the last import's preview into the journal, printing
                              `written "TEXT"`
  statement fixture NAME      copy the broker's file NAME of tests/statements/fixtures into
                              the program folder, as the trader saves one there
  statement offset ACCOUNT MINUTES
                              keep MetaTrader's server clock of ACCOUNT, minutes east of UTC
)";

namespace {

// The import previewed and not yet written: what `statement write` writes.
std::optional<StatementImportPlan>& pending() {
    // Shared by every import and write of the process.
    static std::optional<StatementImportPlan> plan;
    return plan;
}

void importStatement(Program& program, const std::filesystem::path& file) {
    const char sep = program.env().decimalSeparator;
    PairingSettings settings;
    // The runner's clock is Moscow's, as the scenarios' times are.
    settings.localOffsetMinutes = kMoscowOffsetMinutes;
    // The server offsets come from the journal, so an earlier `statement offset` changes how this
    // import pairs times.
    settings.serverOffsetMinutes = program.journal.serverOffsets();
    const StatementRead read = readStatement(readStatementFile(file), {});
    // One file makes one read and one name, so the plan covers a single statement.
    const std::vector<StatementRead> reads{read};
    const std::vector<std::string> names{file.filename().string()};
    StatementImportPlan plan =
        planStatementImport(reads, names, program.journal.fills(), program.journal.entries(),
                            storedInstruments(program.env().dataFolder()), settings);
    // The refused lines end as the program's messages do, with a carriage return.
    std::string text = previewText(plan, sep);
    // Carriage returns become line ends, so getline below cuts lines at either and each refusal
    // prints as its own "preview" line.
    std::ranges::replace(text, '\r', '\n');
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::cout << "preview " << line << "\n";
    // Kept only after the preview has printed; a throw above leaves any earlier plan in place.
    pending() = std::move(plan);
}

void writeStatement(Program& program) {
    // A write with no import pending is a script error, thrown as runtime_error.
    if (!pending()) throw std::runtime_error("no statement import to write");
    StatementImportPlan& plan = *pending();
    program.journal.writeFills(plan.write);
    std::cout << "written \"" << plan.added << " fills, " << plan.trades.size() << " trades, "
              << plan.plansMatched << " plans\"\n";
    // Reset after writing, so a repeated write throws instead of adding the same fills twice.
    pending().reset();
}

} // namespace

bool runStatementCommand(Program& program, const std::string& command, const std::string& rest) {
    if (command != "statement") return false;
    std::istringstream in(rest);
    std::string verb;
    in >> verb;
    if (verb == "import") {
        std::string name;
        // The name is the rest of the line after the verb, so it may contain spaces.
        std::getline(in >> std::ws, name);
        program.dispatch([&] { importStatement(program, program.env().programFolder / name); });
    } else if (verb == "write") {
        program.dispatch([&] { writeStatement(program); });
    } else if (verb == "fixture") {
        std::string name;
        in >> name;
        // Copies outside dispatch, from the folder given by PELORIX_STATEMENT_FIXTURES.
        // overwrite_existing lets a script copy the same fixture twice, and a missing fixture
        // throws filesystem_error.
        std::filesystem::copy_file(std::filesystem::path(PELORIX_STATEMENT_FIXTURES) / name,
                                   program.env().programFolder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    } else if (verb == "offset") {
        std::string account;
        // A missing or non-numeric minutes word leaves 0, so "offset A1 x" stores 0 for A1.
        int minutes = 0;
        in >> account >> minutes;
        program.dispatch([&] { program.journal.setServerOffset(account, minutes); });
    } else {
        // An unknown or missing verb throws, naming it.
        throw std::runtime_error("unknown command statement " + verb);
    }
    return true;
}

} // namespace pelorix::scenario
