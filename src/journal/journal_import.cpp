/*
 * Turns a journal CSV into a plan of what to add, what to complete and what to refuse, then wraps
 * that plan so the preview window can show it and write it. planJournalImport reads the file,
 * refuses lines with an exit after today, and matches each remaining line by planKey against the
 * stored entries. An unknown key is added; a line with no outcome, or with the outcome already
 * stored, is counted as held; a line that gives an outcome to a stored open plan is recomputed
 * from that plan's own terms. CheckedJournal keeps the plan together with the store's mark from
 * when the job was built, and writing is refused if that mark has changed since.
 */
#include "journal/journal_import.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "import/import_preview.h"
#include "journal/journal_dates.h"
#include "journal/journal_fields.h"
#include "journal/journal_rules.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace pelorix {

namespace {

// An entry counts as closed exactly when its exit price is set; the exit date and the results are
// not looked at here.
bool hasOutcome(const JournalEntry& e) {
    return e.exitPrice.has_value();
}

// The stored plan each key stands for: of two plans saved alike, the one still open, whose
// outcome a file may fill in.
std::unordered_map<std::string, const JournalEntry*>
plansByKey(const std::vector<JournalEntry>& stored) {
    std::unordered_map<std::string, const JournalEntry*> plans;
    plans.reserve(stored.size());
    for (const JournalEntry& e : stored) {
        // emplace keeps the first entry for a key. A later one replaces it only when the kept one
        // is closed and the later one is open: stored closed A then open B gives B, while open A
        // then closed B keeps A.
        const auto [at, fresh] = plans.emplace(planKey(e), &e);
        if (!fresh && hasOutcome(*at->second) && !hasOutcome(e)) at->second = &e;
    }
    return plans;
}

// Called only when both entries are closed, so the two exit prices are compared as set values,
// along with the exit day strings.
bool sameOutcome(const JournalEntry& a, const JournalEntry& b) {
    return a.exitPrice == b.exitPrice && a.exitDate == b.exitDate;
}

// The stored open plan with the line's outcome, worked out from the stored plan's own terms as
// the window records it; a breach when its terms give another result than the line's.
std::optional<Breach> completion(const JournalEntry& plan, const JournalEntry& line, char sep,
                                 JournalEntry& completed) {
    // Callers reach this only for a line with an outcome, so its exit price is set. The journal's
    // outcome rules run first, with the stored plan's terms and the line's exit and note.
    if (auto breach = outcomeBreach(plan, {*line.exitPrice, line.exitDate, line.note}))
        return breach;
    const TradeResult worked = resultAt(plan, *line.exitPrice);
    // The tolerance is half a cent, and the negated form also refuses a NaN difference. A file
    // result of 120.004 against a worked 120.00 passes; 120.01 against it is refused.
    if (!(std::fabs(worked.money - *line.resultMoney) <= 0.005))
        return Breach{
            fieldHeader(&JournalEntry::resultMoney),
            fill(say("JournalCsv", "в файле %1, а по плану из журнала и цене выхода выходит %2"),
                 {formatNumber(*line.resultMoney, sep), formatNumber(worked.money, sep)})};
    // Starting from a copy of the stored plan keeps every other field as the journal has it; only
    // the exit, the note when one is given, and the results come from the line.
    completed = plan;
    completed.exitPrice = line.exitPrice;
    completed.exitDate = line.exitDate;
    // An empty note in the file leaves the stored note untouched.
    if (!line.note.empty()) completed.note = line.note;
    completed.resultMoney = static_cast<double>(worked.money);
    // Reset first so that a plan whose terms give no R keeps no R from the copied plan.
    completed.resultR.reset();
    if (worked.r) completed.resultR = static_cast<double>(*worked.r);
    return std::nullopt;
}

} // namespace

namespace {

// Found by scanning the fields for the Exits kind; empty when no field has that kind.
std::string exitsHeader() {
    for (const JournalField& f : journalFields())
        if (f.kind == FieldKind::Exits) return std::string(f.header);
    return {};
}

// An exit the trader cannot have made yet: a typo of the year (2099) would count in every
// figure of the journal as if it had happened.
std::optional<Breach> exitAfter(const JournalEntry& e, std::string_view today) {
    // An empty today turns the check off.
    if (today.empty()) return std::nullopt;
    const auto after = [&](const std::string& day) {
        return fill(say("JournalCsv", "дата выхода %1 позже сегодняшнего дня (%2)"),
                    {russianDay(day), russianDay(today)});
    };
    // Days compare as "YYYY-MM-DD" strings, which order like dates. Partial exits are checked
    // before the main exit date, so the first late part is the one reported.
    for (const PartialExit& part : e.exits)
        if (part.day > today) return Breach{exitsHeader(), after(part.day)};
    if (e.exitDate > today) return Breach{fieldHeader(&JournalEntry::exitDate), after(e.exitDate)};
    return std::nullopt;
}

} // namespace

JournalImportPlan planJournalImport(std::string_view bytes, char sep,
                                    const std::vector<JournalEntry>& stored,
                                    CheckProgress& progress, std::string_view today) {
    // file.lines[i] is the file line of file.accepted[i]; the lines readJournalCsv itself rejected
    // arrive already in file.refused.
    JournalImport file = readJournalCsv(bytes, sep, progress);
    JournalImportPlan plan;
    plan.refused = std::move(file.refused);
    // Marks where the file's own refusals end, so the merge after the loop knows the boundary
    // between the two sorted runs.
    const auto fileRefusals = static_cast<std::ptrdiff_t>(plan.refused.size());
    const auto plans = plansByKey(stored);
    for (std::size_t i = 0; i < file.accepted.size(); ++i) {
        JournalEntry& line = file.accepted[i];
        // The date check comes before matching, so a late exit is refused even on a line the
        // journal already holds.
        if (auto breach = exitAfter(line, today)) {
            plan.refused.push_back({file.lines[i], std::move(breach->field), breach->reason});
            continue;
        }
        const auto found = plans.find(planKey(line));
        if (found == plans.end()) {
            plan.added.push_back(std::move(line));
            continue;
        }
        const JournalEntry& held = *found->second;
        // Nothing to change: the line carries no outcome, or the stored entry is closed with the
        // same exit price and day. Such a line is counted, not refused.
        if (!hasOutcome(line) || (hasOutcome(held) && sameOutcome(held, line))) {
            ++plan.alreadyHeld;
            continue;
        }
        std::optional<Breach> breach;
        // A stored entry already closed with a different exit cannot take a second outcome; the
        // message names the stored exit.
        if (hasOutcome(held)) {
            breach =
                Breach{fieldHeader(&JournalEntry::exitPrice),
                       fill(say("JournalCsv", "у этой сделки в журнале уже записан другой итог: "
                                              "выход по %1 %2"),
                            {formatNumber(*held.exitPrice, sep), russianDay(held.exitDate)})};
        } else {
            JournalEntry completed;
            // A completion is kept only when its outcome passes the rules and its result matches
            // the file's.
            breach = completion(held, line, sep, completed);
            if (!breach) plan.completed.push_back(std::move(completed));
        }
        // These refusals follow the file's own in loop order, so each run is sorted by line, and
        // the merge below interleaves the two into file order.
        if (breach)
            plan.refused.push_back(
                {file.lines[i], std::move(breach->field), std::move(breach->reason)});
    }
    // The refusals of the match come after the file's own: the list reads in the file's order.
    std::inplace_merge(plan.refused.begin(), plan.refused.begin() + fileRefusals,
                       plan.refused.end(),
                       [](const RefusedLine& a, const RefusedLine& b) { return a.line < b.line; });
    return plan;
}

namespace {

// The journal's import as the preview shows it and writes it.
class CheckedJournal : public CheckedImport {
public:
    // The store is held by reference and must outlive this object.
    CheckedJournal(JournalStore& store, JournalMark mark, JournalImportPlan plan)
        : store_(store), mark_(mark), plan_(std::move(plan)) {}

    const std::vector<RefusedLine>& refused() const override { return plan_.refused; }

    std::string summary(bool) const override {
        std::string text =
            fill(say("JournalCsv", "Будут добавлены: %1\nБудут дополнены: %2 (итог "
                                   "сделки к плану, который уже есть в журнале)"),
                 {std::to_string(plan_.added.size()), std::to_string(plan_.completed.size())});
        if (plan_.alreadyHeld > 0)
            text += "\n" + fill(say("JournalCsv", "Уже есть в журнале и будут пропущены: %1"),
                                {std::to_string(plan_.alreadyHeld)});
        return text;
    }

    // Lines that are already held alone make no change, so the preview shows that there is nothing
    // to write.
    bool changes(bool) const override { return !plan_.added.empty() || !plan_.completed.empty(); }

    // Comparing marks catches any write to the journal since the job was built, because the job
    // took its mark then and not when the check ran.
    std::string write(bool) override {
        // What the file was checked against must still be what the journal holds.
        if (!(store_.mark() == mark_))
            throw Refusal(
                say("JournalCsv", "Журнал изменился, пока файл проверялся. Начните импорт снова."));
        // The added and completed lists go to the store in one call.
        store_.addAndComplete(plan_.added, plan_.completed);
        return fill(say("JournalCsv", "Добавлено записей в журнал: %1, дополнено итогом: %2."),
                    {std::to_string(plan_.added.size()), std::to_string(plan_.completed.size())});
    }

private:
    JournalStore& store_;
    JournalMark mark_;
    JournalImportPlan plan_;
};

} // namespace

ImportJob journalImportJob(JournalStore& store, std::filesystem::path file, char sep,
                           std::vector<JournalEntry> stored,
                           std::function<void(const std::string& report)> written,
                           std::string today) {
    // The stored entries go into one shared const vector, so every copy of the check closure reads
    // the same snapshot without copying the entries.
    auto held = std::make_shared<const std::vector<JournalEntry>>(std::move(stored));
    ImportJob job;
    job.title = say("JournalCsv", "Импорт журнала");
    job.question = say("JournalCsv", "Записать в журнал?");
    job.nothingToWrite = say("JournalCsv", "В файле нет записей, которые можно добавить в журнал.");
    job.file = file;
    // The store is captured by reference and the mark by value at this moment; each run of the
    // check reads the file afresh.
    job.check = [&store, mark = store.mark(), file, sep, held,
                 today = std::move(today)](CheckProgress& progress) {
        const std::string bytes = readCsvFile(file);
        return std::make_unique<CheckedJournal>(
            store, mark, planJournalImport(bytes, sep, *held, progress, today));
    };
    job.written = std::move(written);
    return job;
}

} // namespace pelorix
