#include "journal_window/journal_window.h"

#include "base/app_error.h"
#include "base/number_key_filter.h"
#include "base/say.h"
#include "base/text.h"
#include "import/csv_flow.h"
#include "import/import_preview.h"
#include "journal/journal_csv.h"
#include "journal/journal_dates.h"
#include "journal/journal_exits.h"
#include "journal/journal_fields.h"
#include "journal/journal_import.h"
#include "journal/journal_rules.h"
#include "journal/journal_snapshot.h"
#include "journal/journal_tags.h"
#include "journal/journal_targets.h"
#include "journal/trade_excursions.h"
#include "journal/trading_edge.h"
#include "statements/plan_match.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

namespace {

const Color kBlack = Color::black();
const Color kWarning = Color::warning();

// A date field takes digits and points (a comma, as the numeric keypad types it, becomes a
// point), ten characters at most.
void filterDateKeys(Edit& field) {
    field.onKeyPress = [&field](char32_t& ch) {
        if (ch == kBackspace) return true;
        if (ch == ',') ch = '.';
        if ((ch < '0' || ch > '9') && ch != '.') return false;
        return codePointCount(field.textOutsideSelection()) < 10;
    };
}

std::string orDash(const std::optional<Real>& value, const std::function<std::string(Real)>& f) {
    return value ? f(*value) : "—";
}

// Whether the closed entries count their money in more than one currency: then no sum of money
// means anything.
bool currenciesMix(const EntryRefs& closed, std::string& currency) {
    for (const JournalEntry* e : closed) {
        if (currency.empty())
            currency = e->currency;
        else if (currency != e->currency)
            return true;
    }
    return false;
}

// Entries whose file held a text where a number belongs are not counted; the trader is told how
// many, so that the figures are never read as those of the whole journal.
std::string leftOutText(const EntryRefs& shown) {
    std::ptrdiff_t notNumbers = 0, unread = 0;
    for (const JournalEntry* e : shown) {
        if (e->notNumbers == 0) continue;
        bool number = false;
        for (const JournalField& f : journalFields())
            number = number || (holdsNoNumber(*e, f) && isNumberField(f));
        ++(number ? notNumbers : unread);
    }
    std::string text;
    if (notNumbers > 0)
        text += "\n" + fill(say("Journal", "Не учтено сделок, где в журнале вместо числа текст "
                                           "(«%1» в таблице): %2"),
                            {say("Journal", kNotANumber), std::to_string(notNumbers)});
    if (unread > 0)
        text += "\n" + fill(say("Journal", "Не учтено сделок, где цели, выходы или теги в журнале "
                                           "не прочитать («%1» в таблице): %2"),
                            {say("Journal", kCellNotRead), std::to_string(unread)});
    return text;
}

std::string statisticsText(const EntryRefs& shown, const EntryRefs& closed, char sep) {
    const JournalStatistics s = statisticsOfClosed(shown.size(), closed);
    std::string currency;
    const bool mixed = currenciesMix(closed, currency);
    const auto r = [sep](Real v) { return signedTwoDecimals(v, sep) + "R"; };
    const std::string expectancy =
        mixed ? fill(say("Journal", "%1 на сделку (в деньгах — нет: валюты разные)"),
                     {orDash(s.expectancyR, r)})
              : fill(say("Journal", "%1 или %2 на сделку"),
                     {orDash(s.expectancyR, r), orDash(s.expectancyMoney, [&](Real v) {
                          return signedTwoDecimals(v, sep) + " " + currency;
                      })});
    const std::string profitFactor =
        mixed ? say("Journal", "— (валюты разные)")
              : orDash(s.profitFactor, [sep](Real v) { return twoDecimals(v, sep); });
    const auto count = [sep](std::size_t n) { return groupedNumber(static_cast<Real>(n), sep); };
    return fill(say("Journal", "Сделок: %1, с записанным итогом: %2\nДоля прибыльных: %3\nСредний "
                               "результат: %4\nМатожидание: %5\nПрофит-фактор: %6\nНаибольшая "
                               "просадка: %7"),
                {count(s.count), count(s.closed),
                 orDash(s.winRatePercent, [sep](Real v) { return twoDecimals(v, sep) + " %"; }),
                 orDash(s.averageR, r), expectancy, profitFactor,
                 s.averageR ? twoDecimals(s.largestDrawdownR, sep) + "R" : std::string("—")}) +
           leftOutText(shown);
}

// The state the trader picked in a list, as the list shows it.
std::optional<EntryState> stateShownAs(std::string_view word) {
    for (const EntryState s : kEntryStates)
        if (word == say("Journal", stateWord(s).c_str())) return s;
    return std::nullopt;
}

// The equity curve with its scale at the left edge: the zero line and the highest and the
// lowest running sum the curve reaches, in R.
Drawing withScale(Drawing curve, char sep) {
    if (curve.lines.empty()) return curve;
    const Color ink = Color::of(Color::Role::QuietText);
    Real high = 0, low = 0;
    for (const Drawing::Point& p : curve.lines.back().points)
        high = std::max(high, p.y), low = std::min(low, p.y);
    curve.captions.push_back({{curve.low.x, 0}, "0R", ink});
    if (high > 0)
        curve.captions.push_back({{curve.low.x, high}, signedTwoDecimals(high, sep) + "R", ink});
    if (low < 0)
        curve.captions.push_back({{curve.low.x, low}, signedTwoDecimals(low, sep) + "R", ink});
    return curve;
}

} // namespace

std::vector<std::string> JournalWindow::marketItems() {
    return {say("Journal", kAllMarkets), shownMarketName(MarketTab::Stocks),
            shownMarketName(MarketTab::Futures), shownMarketName(MarketTab::Forex)};
}

std::vector<std::string> JournalWindow::stateItems(bool withAll) {
    std::vector<std::string> items;
    if (withAll) items.push_back(say("Journal", kAllStates));
    for (const EntryState s : kEntryStates)
        items.push_back(say("Journal", stateWord(s).c_str()));
    return items;
}

JournalWindow::JournalWindow(const Environment& env, JournalStore& store,
                             ImportPreviewWindow& preview)
    : Form(env, "Journal", say("Journal", "Журнал сделок"), 632, 1008), store_(store),
      preview_(preview), table_(env.decimalSeparator), tagTable_(env.decimalSeparator) {
    setRole(Role::Work);
    entriesGrid.bind(table_, env.dialogs);
    tableChanges_ = table_.subscribe([this](TableChange) {
        showFigures();
        showChosen();
    });
    entriesGrid.onColumnClick = [this](std::size_t column) {
        table_.sortBy(column);
        showSortOrder();
    };
    marketBox.onChange = [this] { applyFilter(); };
    stateFilterBox.onChange = [this] { applyFilter(); };
    instrumentFilterEdit.onChange = [this] { applyFilter(); };
    stateButton.onClick = [this] { statusLine.run([this] { return stateClick(); }); };
    for (Edit* field : {&fromEdit, &toEdit}) {
        filterDateKeys(*field);
        field->onChange = [this] { applyFilter(); };
    }
    filterDateKeys(exitDateEdit);
    filterNumberKeys(exitPriceEdit, env.decimalSeparator, LengthCap::None);
    recordButton.onClick = [this] { statusLine.run([this] { return recordClick(); }); };
    // The note is the last thing typed for an outcome: Enter there records it.
    noteEdit.onKeyDown = [this](Key key) {
        if (key == Key::Enter && recordButton.enabled()) recordButton.onClick();
    };
    filterNumberKeys(exitShareEdit, env.decimalSeparator, LengthCap::None);
    setUpTags();
    exportButton.onClick = [this] { statusLine.run([this] { return exportClick(); }); };
    importButton.onClick = [this] { statusLine.run([this] { return importClick(); }); };
    statementButton.onClick = [this] { statusLine.run([this] { return statementClick(); }); };
    accountBox.onChange = [this] { applyFilter(); };
    excursionButton.onClick = [this] { statusLine.run([this] { return measureClick(false); }); };
    excursionsButton.onClick = [this] { statusLine.run([this] { return measureClick(true); }); };
    showSortOrder();
    showFigures();
    showChosen();
}

void JournalWindow::open() {
    show();
    reload();
    // The journal opens on its entries: the arrows choose a plan, Tab goes on to its outcome.
    setFocus(entriesGrid);
}

void JournalWindow::journalChanged() {
    if (visible()) reload();
}

void JournalWindow::reload() {
    try {
        JournalSnapshot& journal = store_.snapshot();
        // Nothing written since the table was read, by this program or another: it holds the
        // journal as it is, and the user is spared the wait of reading it all again.
        if (journal.upToDate() && shownSnapshot_ == journal.version()) return;
        shownSnapshot_.reset();
        table_.refill([&journal] { return journal.held(); });
        shownSnapshot_ = journal.version();
        knownTagsChanged();
        accountsChanged();
    } catch (const AppError& e) {
        // A journal that cannot be read shows nothing rather than what it held before, and says
        // why even when the box was shown before.
        shownSnapshot_.reset();
        table_.refill([] { return std::make_shared<const std::vector<JournalEntry>>(); });
        knownTagsChanged();
        accountsChanged();
        if (dynamic_cast<const Declined*>(&e)) statusLine.setText(e.message());
        throw;
    }
}

void JournalWindow::offerToday() {
    const std::string today = env().clock.today();
    if (offeredDay_.empty() || offeredDay_ == today) return;
    // A date the user typed is his own.
    if (exitDateEdit.text() != russianDay(offeredDay_)) {
        offeredDay_.clear();
        return;
    }
    offeredDay_ = today;
    exitDateEdit.setText(russianDay(today));
}

void JournalWindow::applyFilter() {
    JournalFilter filter;
    std::string notes;
    const auto note = [&notes](const std::string& text) {
        notes += (notes.empty() ? "" : "\n") + text;
    };
    const std::string market = trimmed(marketBox.text());
    if (market != say("Journal", kAllMarkets)) {
        for (const MarketTab m : {MarketTab::Stocks, MarketTab::Futures, MarketTab::Forex})
            if (market == shownMarketName(m)) filter.market = m;
        if (!filter.market)
            note(fill(say("Journal", "Рынка «%1» нет: показаны все рынки."),
                      {shortenedForMessage(market)}));
    }
    const std::string state = trimmed(stateFilterBox.text());
    if (state != say("Journal", kAllStates)) {
        filter.state = stateShownAs(state);
        if (!filter.state)
            note(fill(say("Journal", "Состояния «%1» нет: показаны все."),
                      {shortenedForMessage(state)}));
    }
    filter.instrument = trimmed(instrumentFilterEdit.text());
    for (auto [field, bound, name] : {std::tuple{&fromEdit, &filter.from, say("Journal", "с")},
                                      std::tuple{&toEdit, &filter.to, say("Journal", "по")}}) {
        const std::string typed = trimmed(field->text());
        if (typed.empty()) continue;
        if (const auto day = journalDay(typed))
            *bound = *day;
        else
            note(fill(say("Journal", "Дата «%1» не в виде %2 — пока не учитывается."),
                      {name, say("Journal", kDayFormat)}));
    }
    const std::string tag = tidiedTags(tagFilterBox.text(), knownTags_);
    if (trimmed(tagFilterBox.text()) != say("Journal", kAllTags) && !tag.empty()) {
        if (std::ranges::find(knownTags_, tag) != knownTags_.end())
            filter.tag = tag;
        else
            note(fill(say("Journal", "Тега «%1» в журнале нет: показаны все теги."),
                      {shortenedForMessage(tag)}));
    }
    if (const std::string account = trimmed(accountBox.text());
        account != say("Journal", kAllAccounts))
        filter.account = account;
    if (!filter.from.empty() && !filter.to.empty() && filter.to < filter.from)
        note(say("Journal", "Дата «по» раньше даты «с»: в таком периоде сделок нет."));
    filterNote.setText(notes);
    filterNote.setFontColor(notes.empty() ? kBlack : kWarning);
    // The same filter again (the tags known anew after a read) leaves the journal as it was
    // filtered, sorted and figured: a hundred thousand entries are not gone through twice.
    if (!(filter == chosenFilter_)) table_.setFilter(filter);
    chosenFilter_ = filter;
    changes_.notify();
}

void JournalWindow::showSortOrder() {
    const std::vector<Grid::Column> plain = JournalTable::columns();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        std::string title = plain[i].title;
        if (i == table_.sortColumn()) title += table_.descending() ? " ▼" : " ▲";
        entriesGrid.setColumnTitle(i, title);
    }
}

void JournalWindow::showFigures() {
    if (table_.shownVersion() == figuredVersion_) return;
    figuredVersion_ = table_.shownVersion();
    const EntryRefs closed = closedInOrder(table_.shown());
    const char sep = env().decimalSeparator;
    // The risk per trade the trader uses now: that of his newest plan.
    const std::optional<Real> riskNow =
        table_.entries().empty() ? std::nullopt
                                 : std::optional<Real>(table_.entries().front().riskPercent);
    const std::string kept = planKeepingWords(planKeepingOf(table_.shown()), sep);
    const std::string excursions = excursionStatisticsText(excursionStatistics(closed), sep);
    statisticsFigures.setText(
        statisticsText(table_.shown(), closed, sep) + "\n" +
        edgeText(edgeOf(closed), riskNow, sep) +
        (kept.empty() ? "" : "\n" + fill(say("Journal", "План: %1"), {kept})) +
        (excursions.empty() ? "" : "\n" + excursions));
    const Drawing curve = equityCurveOfClosed(closed);
    // An empty frame alone would look like a fault.
    equityCaption.setText(say("Journal", curve.empty() ? kNoCurve : kEquityCaption));
    equityPicture.setDrawing(withScale(curve, env().decimalSeparator));
    showTagFigures();
}

std::string JournalWindow::stateClick() {
    const JournalEntry* chosen = table_.current();
    if (!chosen) throw Refusal(say("Journal", "Выберите сделку в таблице журнала."));
    const auto state = stateShownAs(trimmed(stateBox.text()));
    if (!state)
        throw Refusal(fill(say("Journal", "Состояние «%1» — не «План», «Открыта» или «Отменена»."),
                           {shortenedForMessage(stateBox.text())}));
    JournalEntry updated = *chosen;
    store_.setState(updated, *state);
    replaceWritten(updated);
    changes_.notify();
    return fill(say("Journal", "Состояние сделки: «%1»."),
                {say("Journal", stateWord(updated.state).c_str())});
}

std::string JournalWindow::exportClick() {
    const auto file =
        exportCsvFile(env(), say("Journal", "Экспорт журнала в CSV"), "journal.csv",
                      [this] { return journalCsv(table_.shown(), env().decimalSeparator); });
    if (!file) return {};
    // A path in straight quotes, as every message that names a file.
    return fill(say("Journal", "В файл \"%1\" записано сделок: %2."),
                {file->string(),
                 groupedNumber(static_cast<Real>(table_.shown().size()), env().decimalSeparator)});
}

std::string JournalWindow::importClick() {
    const auto file = env().dialogs.chooseCsv(say("Journal", "Импорт журнала из CSV"), false);
    if (!file) return {};
    // The file is checked against the journal as it stands: read again if it changed.
    reload();
    preview_.start(journalImportJob(
        store_, *file, env().decimalSeparator, table_.entries(),
        [this](const std::string& report) {
            reload();
            statusLine.setText(report);
            changes_.notify();
        },
        env().clock.today()));
    // The preview tells what was written, once the user has seen the file and confirmed.
    return {};
}

} // namespace pelorix
