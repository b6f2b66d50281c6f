// The journal window's chosen trade and its tags: what the trade is, the fields of its next exit
// (the share offered) and its tags; the tag filter's list and the figures of each tag.
#include "journal/journal_window.h"

#include "base/app_error.h"
#include "base/text.h"
#include "journal/journal_dates.h"
#include "journal/journal_exits.h"
#include "journal/journal_fields.h"
#include "journal/journal_tags.h"
#include "settings/csv.h"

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
    std::string text = "Сделка от " + russianTime(e.savedAt) + ": " + marketName(e.market);
    if (!e.instrument.empty()) text += " " + e.instrument;
    text += ", " + sideName(e.side) + ", вход " + groupedNumber(e.entry, sep) + ", стоп " +
            groupedNumber(e.stop, sep) + ", " +
            (e.targets.empty() ? "цель " + groupedNumber(e.target, sep)
                               : "цели " + shownTargets(e.targets, sep)) +
            ", риск " + twoDecimals(e.riskMoney, sep) + " " + e.currency + "; итог ";
    if (e.resultMoney)
        text += signedTwoDecimals(*e.resultMoney, sep) + " " + e.currency +
                (e.resultR ? ", " + signedTwoDecimals(*e.resultR, sep) + "R" : "");
    else
        text += "не записан";
    if (!e.exits.empty())
        text += "; выходы " + shownExits(e, sep) +
                (e.exitPrice ? "" : ", в сделке " + formatNumber(openSharePercent(e), sep) + " %");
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
        chosenEntry.setText("Сделка не выбрана: в таблице нет ни одной.");
        return;
    }
    const char sep = env().decimalSeparator;
    chosenEntry.setText(describe(*e, sep));
    stateBox.setText(stateWord(e->state));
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
    table_.replace(written);
    if (!readAt_) return;
    try {
        const JournalMark now = store_.mark();
        // Only when this write is the one write since the read, and no other program committed:
        // a plan saved from the main window meanwhile, or another program's change, is read.
        if (now.others == readAt_->others && now.ownWrites == readAt_->ownWrites + 1) readAt_ = now;
    } catch (const AppError&) {
        readAt_.reset();
    }
}

std::string JournalWindow::tagsClick() {
    const JournalEntry* chosen = table_.current();
    if (!chosen) throw Refusal("Выберите сделку в таблице журнала.");
    const std::string tags = tidiedTags(tagsEdit.text(), knownTags_);
    if (const std::size_t count = tagsOf(tags).size(); count > kMaxTagsPerEntry)
        throw Refusal("У сделки тегов " + std::to_string(count) + ": не больше " +
                      std::to_string(kMaxTagsPerEntry) + ".");
    if (tags.size() > kMaxCellBytes)
        throw Refusal("Теги сделки слишком длинные: не больше " + std::to_string(kMaxCellBytes) +
                      " байт (около " + std::to_string(kMaxCellBytes / 2) + " русских букв).");
    JournalEntry updated = *chosen;
    store_.setTags(updated, tags);
    for (const JournalField& f : journalFields())
        if (f.text == &JournalEntry::tags) numberWritten(updated, f);
    replaceWritten(updated);
    tagsEdit.setText(updated.tags);
    knownTagsChanged();
    return tags.empty() ? "Теги сделки убраны." : "Теги сделки записаны: " + tags + ".";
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
    std::string recorded = e.exits.empty() ? "выход по " + groupedNumber(*e.exitPrice, sep) +
                                                 " от " + russianDay(e.exitDate)
                                           : "выходы " + shownExits(e, sep);
    if (e.resultMoney) recorded += ", " + signedTwoDecimals(*e.resultMoney, sep) + " " + e.currency;
    if (e.exits.empty() && !e.note.empty() && e.note != note)
        recorded += ", заметка «" + e.note + "»";
    // The lines part as in the program's other questions: the money's «руб.» ends a sentence.
    return env().dialogs.confirm(
        "У сделки уже записан итог: " + recorded +
        "\r\rЗаменить его одним выходом всей позиции по " + groupedNumber(part.price, sep) +
        " от " + russianDay(part.day) + "? " +
        (e.exits.empty() ? "Записанный итог будет удалён."
                         : "Записанные выходы и их заметки будут удалены."));
}

} // namespace pelorix
