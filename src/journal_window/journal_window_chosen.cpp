// The journal window's chosen trade and its tags: what the trade is, the fields of its next exit
// (the share offered) and its tags; the tag filter's list and the figures of each tag.
#include "base/say.h"
#include "journal_window/journal_window.h"

#include "base/app_error.h"
#include "base/text.h"
#include "formats/csv.h"
#include "journal/journal_dates.h"
#include "journal/journal_exits.h"
#include "journal/journal_fields.h"
#include "journal/journal_snapshot.h"
#include "journal/journal_tags.h"

#include <algorithm>

namespace pelorix {

namespace {

// The targets as the window shows them, prices grouped like every other figure there.
std::string shownTargets(const std::vector<TargetLeg>& legs, char sep) {
    std::string text;
    for (const TargetLeg& leg : legs)
        text += (text.empty() ? "" : "; ") + groupedNumber(leg.price, sep) + " — " +
                formatNumber(leg.sharePercent, sep) + " %";
    return text;
}

// The parts as the window shows them: each with how much it was and its own note.
std::string shownExits(const JournalEntry& e, char sep) {
    std::string text;
    for (const PartialExit& part : e.exits)
        text += (text.empty() ? "" : "; ") + groupedNumber(part.price, sep) + " — " +
                formatNumber(roundDecimalTo2(part.sharePercent), sep) + " % (" +
                partSizeText(e, part.sharePercent, sep) + ") — " + russianDay(part.day) +
                (part.note.empty() ? "" : " — «" + part.note + "»");
    return text;
}

std::string describe(const JournalEntry& e, char sep) {
    std::string text = fill(say("Journal", "Сделка от %1: %2"),
                            {russianTime(e.savedAt), shownMarketName(e.market)});
    if (!e.instrument.empty()) text += " " + e.instrument;
    text +=
        fill(say("Journal", ", %1, вход %2, стоп %3, %4, риск %5 %6; итог "),
             {sideName(e.side), groupedNumber(e.entry, sep), groupedNumber(e.stop, sep),
              e.targets.empty() ? fill(say("Journal", "цель %1"), {groupedNumber(e.target, sep)})
                                : fill(say("Journal", "цели %1"), {shownTargets(e.targets, sep)}),
              twoDecimals(e.riskMoney, sep), e.currency});
    if (e.resultMoney)
        text += signedTwoDecimals(*e.resultMoney, sep) + " " + e.currency +
                (e.resultR ? ", " + signedTwoDecimals(*e.resultR, sep) + "R" : "");
    else
        text += say("Journal", "не записан");
    if (!e.exits.empty())
        text += fill(say("Journal", "; выходы %1"), {shownExits(e, sep)}) +
                (e.exitPrice ? ""
                             : fill(say("Journal", ", в сделке %1 %"),
                                    {formatNumber(openSharePercent(e), sep)}));
    return text;
}

} // namespace

// The outcome fields follow the chosen entry: what it recorded, or an empty price and today's
// date. Moving within the same entry keeps what the user has typed.
void JournalWindow::showChosen() {
    const JournalEntry* e = table_.current();
    recordButton.setEnabled(e != nullptr);
    stateButton.setEnabled(e != nullptr);
    tagsButton.setEnabled(e != nullptr);
    if (!e) {
        chosenEntry.setText(say("Journal", "Сделка не выбрана: в таблице нет ни одной."));
        return;
    }
    const char sep = env().decimalSeparator;
    chosenEntry.setText(describe(*e, sep));
    stateBox.setText(say("Journal", stateWord(e->state).c_str()));
    if (e->id == filledFor_) return offerToday();
    filledFor_ = e->id;
    exitPriceEdit.setText(e->exitPrice ? formatNumber(*e->exitPrice, sep) : "");
    exitShareEdit.setText(offeredShare(*e));
    offeredDay_ = e->exitDate.empty() ? env().clock.today() : std::string();
    exitDateEdit.setText(russianDay(e->exitDate.empty() ? offeredDay_ : e->exitDate));
    // A trade closed in parts takes each part's own note; the trade's is in the table.
    noteEdit.setText(e->exits.empty() ? e->note : std::string());
    tagsEdit.setText(e->tags);
}

void JournalWindow::setUpTags() {
    tagGrid.bind(tagTable_, env().dialogs);
    tagCompleter_.emplace(tagsEdit,
                          [this]() -> const std::vector<std::string>& { return knownTags_; });
    tagFilterBox.onChange = [this] { applyFilter(); };
    tagsButton.onClick = [this] { statusLine.run([this] { return tagsClick(); }); };
    // Enter in the tags field writes them, as it records an outcome in the note.
    tagsEdit.onKeyDown = [this](Key key) {
        if (key == Key::Enter && tagsButton.enabled()) tagsButton.onClick();
    };
}

void JournalWindow::knownTagsChanged() {
    std::vector<std::string> known = tagsIn(table_.entries());
    if (known == knownTags_) return;
    knownTags_ = std::move(known);
    std::vector<std::string> items{kAllTags};
    items.insert(items.end(), knownTags_.begin(), knownTags_.end());
    tagFilterBox.setItems(std::move(items));
    // A tag chosen that no entry carries any longer shows all again, and says so.
    applyFilter();
}

void JournalWindow::showTagFigures() {
    tagTable_.setRows(statisticsByTag(table_.shown()));
}

void JournalWindow::replaceWritten(const JournalEntry& written) {
    JournalSnapshot& journal = store_.snapshot();
    const bool shownWasCurrent = shownSnapshot_ == journal.version();
    journal.replaceWritten(written);
    if (shownWasCurrent) {
        table_.entryChanged();
        shownSnapshot_ = journal.version();
        return;
    }
    // The journal was read again since the table was filled (another program wrote it): the
    // table shows it as it now stands, the entry written with it.
    try {
        shownSnapshot_.reset();
        table_.refill([&journal] { return journal.held(); });
        shownSnapshot_ = journal.version();
    } catch (const AppError&) {
        // The entry is written; the next opening reads the journal again and says why not.
    }
}

std::string JournalWindow::tagsClick() {
    const JournalEntry* chosen = table_.current();
    if (!chosen) throw Refusal(say("Journal", "Выберите сделку в таблице журнала."));
    const std::string tags = tidiedTags(tagsEdit.text(), knownTags_);
    if (const std::size_t count = tagsOf(tags).size(); count > kMaxTagsPerEntry)
        throw Refusal(fill(say("Journal", "У сделки тегов %1: не больше %2."),
                           {std::to_string(count), std::to_string(kMaxTagsPerEntry)}));
    if (tags.size() > kMaxCellBytes)
        throw Refusal(fill(say("Journal", "Теги сделки слишком длинные: не больше %1 байт (около "
                                          "%2 русских букв)."),
                           {std::to_string(kMaxCellBytes), std::to_string(kMaxCellBytes / 2)}));
    JournalEntry updated = *chosen;
    store_.setTags(updated, tags);
    for (const JournalField& f : journalFields())
        if (f.text == &JournalEntry::tags) numberWritten(updated, f);
    replaceWritten(updated);
    tagsEdit.setText(updated.tags);
    knownTagsChanged();
    return tags.empty() ? say("Journal", "Теги сделки убраны.")
                        : fill(say("Journal", "Теги сделки записаны: %1."), {tags});
}

std::string JournalWindow::offeredShare(const JournalEntry& e) const {
    const char sep = env().decimalSeparator;
    const Real open = e.exitPrice ? 100 : openSharePercent(e);
    // The legs of the plan close in their order: the next one not yet out, while it fits.
    if (!e.exitPrice && e.targets.size() > 1 && e.exits.size() < e.targets.size()) {
        const Real leg = e.targets[e.exits.size()].sharePercent;
        if (leg < open) return formatNumber(leg, sep);
    }
    return formatNumber(open, sep);
}

bool JournalWindow::replacingAsked(const JournalEntry& e, const PartialExit& part) {
    if (!e.exitPrice) return true;
    const char sep = env().decimalSeparator;
    const std::string note = noteEdit.text();
    // An exit the journal would refuse is told as such, before any question.
    withExit(e, part, note, sep);
    const bool same =
        e.exits.empty() && *e.exitPrice == part.price && e.exitDate == part.day && e.note == note;
    if (same) return true;
    std::string recorded = e.exits.empty()
                               ? fill(say("Journal", "выход по %1 от %2"),
                                      {groupedNumber(*e.exitPrice, sep), russianDay(e.exitDate)})
                               : fill(say("Journal", "выходы %1"), {shownExits(e, sep)});
    if (e.resultMoney) recorded += ", " + signedTwoDecimals(*e.resultMoney, sep) + " " + e.currency;
    if (e.exits.empty() && !e.note.empty() && e.note != note)
        recorded += fill(say("Journal", ", заметка «%1»"), {e.note});
    // The lines part as in the program's other questions: the money's «руб.» ends a sentence.
    return env().dialogs.confirm(
        fill(say("Journal", "У сделки уже записан итог: %1\r\rЗаменить его одним выходом всей "
                            "позиции по %2 от %3? %4"),
             {recorded, groupedNumber(part.price, sep), russianDay(part.day),
              e.exits.empty() ? say("Journal", "Записанный итог будет удалён.")
                              : say("Journal", "Записанные выходы и их заметки будут удалены.")}));
}

} // namespace pelorix
