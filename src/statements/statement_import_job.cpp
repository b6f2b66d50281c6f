#include "statements/statement_import_job.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "statements/instrument_facts.h"
#include "statements/server_clock.h"
#include "statements/statement_fault.h"
#include "statements/statement_import.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace pelorix {

namespace {

// The journal as the check read it, on the check's own connection: the write goes through it
// too, away from the windows' thread, and is refused if anyone wrote the journal in between.
struct AsideJournal {
    std::unique_ptr<JournalStore> store;
    JournalMark mark;
};

class CheckedStatement : public CheckedImport {
public:
    CheckedStatement(JournalStore& store, JournalMark mark, AsideJournal aside,
                     StatementImportPlan plan)
        : store_(store), mark_(mark), aside_(std::move(aside)), plan_(std::move(plan)) {}

    const std::vector<RefusedLine>& refused() const override { return plan_.refused; }
    std::string summary(bool) const override { return importCounts(plan_); }
    bool changes(bool) const override { return plan_.added > 0; }

    std::string write(bool replace) override { return writeAside(replace)(); }

    // The windows' connection tells of writes from the windows' entries being read to the
    // check's connection being opened; that connection tells of the rest, up to the write lock.
    std::function<std::string()> writeAside(bool) override {
        if (!(store_.mark() == mark_)) throw Refusal(say("JournalStore", kJournalChangedMeanwhile));
        return [this] {
            aside_.store->writeFills(plan_.write, &aside_.mark);
            return fill(say("Statements", "Записано сделок брокера: %1, сделок в журнале: %2, из "
                                          "них по плану: %3."),
                        {std::to_string(plan_.added), std::to_string(plan_.trades.size()),
                         std::to_string(plan_.plansMatched)});
        };
    }

private:
    JournalStore& store_;
    JournalMark mark_;
    AsideJournal aside_;
    StatementImportPlan plan_;
};

} // namespace

std::string readStatementFile(const std::filesystem::path& file) {
    using Code = StatementFault::Code;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) failStatement({Code::FileMissing, {}, {}, file.string()});
    if (size > kLargestStatementFile) failStatement({Code::FileTooLarge, {}, {}, file.string()});
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) failStatement({Code::FileUnreadable, {}, {}, file.string()});
    return bytes;
}

ImportJob statementImportJob(JournalStore& store, std::filesystem::path file,
                             StatementImportInputs inputs, MappingAsk askMapping,
                             std::function<void(const std::string& report)> written,
                             ServerClockAsk askClock) {
    auto held = std::make_shared<const StatementImportInputs>(std::move(inputs));
    ImportJob job;
    job.title = say("Statements", "Импорт отчёта брокера");
    job.question = say("Statements", "Записать сделки в журнал?");
    job.nothingToWrite = say("Statements", "В отчёте нет сделок, которых нет в журнале.");
    job.file = file;
    job.check = [&store, mark = store.mark(), file, held](CheckProgress&) {
        // The journal's fills are read on a connection of the check's own, away from the
        // windows' thread: a hundred thousand of them take a while. Its mark comes first, so
        // that whatever is written after the reading is seen at the write.
        AsideJournal aside{std::make_unique<JournalStore>(store.folder()), {}};
        aside.mark = aside.store->mark();
        const StatementRead read = readStatement(readStatementFile(file), held->mappings);
        if (auto account = accountWithoutServerClock(read, held->settings.serverOffsetMinutes))
            throw ServerClockNeeded(std::move(*account));
        const std::vector<PairedFill> stored = aside.store->fills();
        const std::vector<StatementRead> reads{read};
        const std::vector<std::string> names{file.filename().string()};
        return std::make_unique<CheckedStatement>(
            store, mark, std::move(aside),
            planStatementImport(reads, names, stored, held->journal,
                                storedInstruments(held->instrumentsFolder), held->settings));
    };
    job.failed = [file, ask = std::move(askMapping),
                  askClock = std::move(askClock)](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const MappingNeeded& needed) {
            if (!ask) return false; // no mapping window: its message is shown
            ask(file, needed.titles());
            return true;
        } catch (const ServerClockNeeded& needed) {
            if (!askClock) return false;
            askClock(file, needed.account());
            return true;
        } catch (...) {
            return false;
        }
    };
    job.written = std::move(written);
    return job;
}

} // namespace pelorix
