#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "exchange/exchange_decimal.h"
#include "exchange/instrument_dates.h"
#include "exchange/refresh_at_start.h"
#include "ui/tform1.h"

#include <cmath>
#include <string>

namespace pelorix {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether the price is a whole number of steps, both as the trader typed them, in decimal.
bool onStep(const std::string& price, const std::string& step) {
    const auto quotient = decimalQuotient(price, step);
    return quotient && quotient->find('.') == std::string::npos;
}

} // namespace

void TForm1::wireExchange() {
    instrumentBox.onChange = [this] { instrumentBoxChange(); };
    instrumentBox.onEnter = [this] { instrumentBoxEnter(); };
    exchangeButton.onClick = [this] { exchangeButtonClick(); };
    exchangeMenu.onClick = [this] { exchangeButtonClick(); };
    // A switch, shown off until the start reads the trader's setting.
    exchangeAtStartMenu.setChecked(false);
    exchangeAtStartMenu.onClick = [this] {
        statusLine.run([this] { return exchangeAtStartClick(); });
    };
    // A figure the trader changes after the instrument filled it is his own from then on.
    // A price off the step is marked as soon as either is typed.
    for (Edit* field : {&Edit9, &Edit10, &priceStepEdit, &lotSizeEdit, &Edit3, &Edit4, &Edit5})
        ownFigureWatch_.push_back(field->subscribeChange([this] { showInstrumentNote(); }));
    for (Edit* field : {&lotSizeEdit, &takenSharesEdit})
        ownFigureWatch_.push_back(field->subscribeChange([this] { showLotNote(); }));
    wireOwnFigures();
}

std::optional<ExchangeMarket> TForm1::exchangeMarket() const {
    switch (market()) {
    case MarketTab::Stocks:
        return ExchangeMarket::Shares;
    case MarketTab::Futures:
        return ExchangeMarket::Futures;
    case MarketTab::Forex:
        break;
    }
    return std::nullopt;
}

std::vector<TForm1::FilledFigure> TForm1::filledFigures() const {
    if (!chosen_) return {};
    auto& self = const_cast<TForm1&>(*this);
    const std::vector<FilledFigure> all =
        chosen_->market == ExchangeMarket::Shares
            ? std::vector<FilledFigure>{{self.lotSizeEdit, chosen_->lotSize,
                                         SAY_NOOP("MainWindow", "лот")},
                                        {self.priceStepEdit, chosen_->priceStep,
                                         SAY_NOOP("MainWindow", "шаг")}}
            : std::vector<FilledFigure>{
                  {self.Edit9, chosen_->margin, SAY_NOOP("MainWindow", "ГО")},
                  {self.Edit10, chosen_->pointValue, SAY_NOOP("MainWindow", "руб/пункт")},
                  {self.priceStepEdit, chosen_->priceStep, SAY_NOOP("MainWindow", "шаг")}};
    std::vector<FilledFigure> filled;
    for (const FilledFigure& f : all)
        if (const auto shown = shownDecimal(f.figure, env().decimalSeparator))
            filled.push_back({f.field, *shown, f.name});
    return filled;
}

// What the trader should see first beside the box: a code that names no instrument, a price that
// is no whole number of steps (it cannot be ordered: named, not changed), or a stop or target the
// exchange will not trade at today; empty when none.
std::string TForm1::instrumentWarning() const {
    if (!chosen_ && !unknownTicker_.empty())
        return fill(say("MainWindow", "Нет такого инструмента: %1"), {unknownTicker_});
    const char sep = env().decimalSeparator;
    std::string offStep;
    if (const auto step = exchangeMarket() ? typedDecimal(priceStepEdit.text(), sep) : std::nullopt)
        for (const auto& [field, name] :
             {std::pair<const Edit*, const char*>{&Edit3, SAY_NOOP("MainWindow", "вход")},
              {&Edit4, SAY_NOOP("MainWindow", "стоп")},
              {&Edit5, SAY_NOOP("MainWindow", "цель")}})
            if (const auto price = typedDecimal(field->text(), sep);
                price && !onStep(*price, *step))
                offStep += (offStep.empty() ? "" : ", ") + say("MainWindow", name);
    if (!offStep.empty())
        return fill(say("MainWindow", "Не кратно шагу цены %1: %2"),
                    {priceStepEdit.text(), offStep});
    return dayLimitsWarning();
}

// Beside the figures: when the exchange gave them (marked when older than a trading day), or
// which of them the trader has since made his own; on Futures the contract's last trading day,
// marked in its last days.
void TForm1::showInstrumentNote() {
    const std::string warning = instrumentWarning();
    if (!warning.empty()) {
        exchangeDateLabel.setText(warning);
        exchangeDateLabel.setFontColor(Color::warning());
    }
    if (!chosen_) {
        if (!warning.empty()) return;
        exchangeDateLabel.setText({});
        exchangeDateLabel.setFontColor(Color::black());
        lastDayLabel.setText({});
        return;
    }
    const std::string today = env().clock.today();
    std::string own;
    for (const FilledFigure& f : filledFigures())
        if (f.field.text() != f.figure)
            own += (own.empty() ? "" : ", ") + say("MainWindow", f.name);
    // A contract's margin is dated by the exchange's clearing that set it, not by the fetch.
    const std::string dated = russianDate(figuresSetAt(*chosen_));
    const bool stale = figuresStale(*chosen_, today);
    const bool futures = chosen_->market == ExchangeMarket::Futures;
    std::string note = own.empty() ? fill(futures ? say("MainWindow", "ГО биржи на %1")
                                                  : say("MainWindow", "Лот и шаг биржи на %1"),
                                          {dated})
                                   : ownFiguresNote(own, dated);
    if (own.empty() && stale) note += say("MainWindow", " — возможно, устарело");
    note += feeNote();
    if (warning.empty()) {
        exchangeDateLabel.setText(note);
        exchangeDateLabel.setFontColor(own.empty() && stale ? Color::warning() : Color::black());
    }
    lastDayLabel.setText(
        futures ? fill(say("MainWindow", "до %1"), {russianDate(chosen_->lastTradeDate)})
                : std::string());
    lastDayLabel.setFontColor(expiryWarning(*chosen_, today).empty() ? Color::black()
                                                                     : Color::warning());
}

// The exchange fills orders in whole lots: a share count that is none is named beside the
// field, and left as the trader typed it.
void TForm1::showLotNote() {
    const char sep = env().decimalSeparator;
    const auto lot = numberOrNone(lotSizeEdit.text(), sep);
    const auto shares = numberOrNone(takenSharesEdit.text(), sep);
    const bool lotKnown = lot && *lot >= 1 && std::floor(*lot) == *lot;
    const bool offLot = lotKnown && shares && *shares > 0 && std::fmod(*shares, *lot) != 0;
    takenLotsNote.setText(offLot
                              ? fill(say("MainWindow", "Не кратно лоту %1"), {lotSizeEdit.text()})
                              : std::string());
    takenLotsNote.setFontColor(offLot ? Color::warning() : Color::black());
}

// The contract's last trading day is read again from the store at every calculation: a contract
// chosen before its last day, or a ticker left in the field after its refusal, is never sized
// once the day has passed. The day's mark beside the field follows the clock too.
void TForm1::refuseEndedContract() {
    if (market() != MarketTab::Futures) return;
    const std::string ticker = trimmed(instrumentBox.text());
    InstrumentStore* store = links_.exchangeInstruments ? links_.exchangeInstruments() : nullptr;
    if (ticker.empty() || !store) return;
    const auto found = store->find(ticker);
    if (!found) return;
    if (chosen_) showInstrumentNote();
    if (const std::string refusal = expiryRefusal(*found, env().clock.today()); !refusal.empty())
        throw Refusal(refusal);
}

void TForm1::exchangeButtonClick() {
    ExchangeFetch* fetch = links_.exchangeFetch ? links_.exchangeFetch() : nullptr;
    if (!fetch)
        throw Refusal(say("MainWindow", "Связь с биржей в этом запуске программы недоступна."));
    if (fetch->running()) return fetch->cancel();
    fetchCaptions(kStopFetchCaption);
    fetch->start(
        {}, [this](const std::string& progress) { statusLine.setText(progress); },
        [this](const ExchangeFetch::Result& result) {
            runHandler(env(), [this, &result] { fetched(result); });
        },
        [this](const std::string& question) { return env().dialogs.confirm(question); });
}

void TForm1::fetchCaptions(const char* caption) {
    exchangeButton.setText(say("MainWindow", caption));
    exchangeMenu.setText(say("MainWindow", caption));
}

void TForm1::fetched(const ExchangeFetch::Result& result) {
    fetchCaptions(kFetchCaption);
    statusLine.setText(result.stored || result.cancelled ? result.message : std::string());
    if (!result.stored && !result.cancelled) throw AppError(result.message);
    // The list and the chosen instrument's figures follow what was just stored; the figures
    // the trader typed himself stay his.
    keepOwnFigures();
    // The box's search is made again from the new list when the trader next comes to the box,
    // not here: made of a very long list, it would hold the window just as the fetch ends.
    search_.reset();
    instrumentBox.clearItems();
    chosen_.reset();
    if (!instrumentBox.text().empty()) instrumentBoxChange();
}

std::string TForm1::exchangeAtStartClick() {
    const bool on = !exchangeAtStartMenu.checked();
    const std::string aside = saveRefreshAtStart(env().dataFolder(), on);
    exchangeAtStartMenu.setChecked(on);
    return (on ? say("MainWindow",
                     "Инструменты биржи будут обновляться при каждом запуске программы.")
               : say("MainWindow", "При запуске программа к бирже не обращается.")) +
           aside;
}

void TForm1::refreshExchangeAtStart() {
    exchangeAtStartMenu.setChecked(refreshAtStart(env().dataFolder()).on);
    ExchangeFetch* fetch = links_.exchangeFetch ? links_.exchangeFetch() : nullptr;
    if (!exchangeAtStartMenu.checked() || !fetch || fetch->running()) return;
    fetchCaptions(kStopFetchCaption);
    fetch->start(
        {}, [this](const std::string& progress) { statusLine.setText(progress); },
        [this](const ExchangeFetch::Result& result) {
            runHandler(env(), [this, &result] {
                if (result.stored || result.cancelled) return fetched(result);
                // The trader did not ask this time: one line, no box over the window he works in.
                fetchCaptions(kFetchCaption);
                statusLine.setText(
                    fill(say("MainWindow", "Инструменты биржи при запуске не обновлены: %1"),
                         {result.message}));
            });
        });
}

} // namespace pelorix
