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
        text += "; выходы " + exitsText(e.exits, sep) +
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
    noteEdit.setText(e->note);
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
    if (tags.size() > kMaxCellBytes)
        throw Refusal("Теги сделки слишком длинные: не больше " + std::to_string(kMaxCellBytes) +
                      " байт (около " + std::to_string(kMaxCellBytes / 2) + " русских букв).");
    JournalEntry updated = *chosen;
    store_.setTags(updated, tags);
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

} // namespace pelorix
