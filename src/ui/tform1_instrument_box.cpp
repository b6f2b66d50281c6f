#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "calc/exchange_fee.h"
#include "exchange/exchange_decimal.h"
#include "exchange/instrument_dates.h"
#include "ui/tform1.h"

#include <string>

namespace pelorix {

namespace {

// How many instruments the box offers as the trader types, and lists when it is empty: enough
// for every contract of an underlying, few enough to read and to build at every key.
constexpr std::size_t kOfferedInstruments = 50;
constexpr std::size_t kListedInstruments = 1000;

std::size_t marketIndex(ExchangeMarket market) {
    return market == ExchangeMarket::Futures ? 1 : 0;
}

} // namespace

InstrumentStore* TForm1::exchangeStore() const {
    return links_.exchangeInstruments ? links_.exchangeInstruments() : nullptr;
}

const InstrumentSearch* TForm1::instrumentSearch() {
    const auto market = exchangeMarket();
    InstrumentStore* store = exchangeStore();
    if (!market || !store) return nullptr;
    const std::string today = env().clock.today();
    if (!search_ || searchMarket_ != *market || search_->today() != today) {
        search_.emplace(store->all(*market), today);
        searchMarket_ = *market;
    }
    return &*search_;
}

// The box lists the market's instruments that fit what was typed, as «RIH7 — RTS-3.27 — до
// 18.03.2027» (the window shows them under the box as he types); an empty box, or one whose
// instrument was just picked from the list, lists them all. False when nothing fits a text.
bool TForm1::offerInstruments(const std::string& typed, bool asTyped) {
    const InstrumentSearch* search = instrumentSearch();
    if (!search) return true;
    const bool all = typed.empty() || !asTyped;
    std::vector<std::string> entries;
    for (const ExchangeInstrument* i :
         search->find(all ? std::string() : typed, all ? kListedInstruments : kOfferedInstruments))
        entries.push_back(completionEntry(*i));
    // With nothing stored for the market, no code can be said to be unknown.
    const bool fits = all || !entries.empty() || search->find({}, 1).empty();
    instrumentBox.setItems(std::move(entries));
    return fits;
}

// The stored instruments are read the first time the trader comes to the box, never at start.
void TForm1::instrumentBoxEnter() {
    if (!exchangeMarket()) return;
    offerInstruments(tickerOfEntry(instrumentBox.text()), false);
}

void TForm1::instrumentBoxChange() {
    const auto market = exchangeMarket();
    if (quietBox_ || !market) return;
    const std::string typed = instrumentBox.text();
    const std::string ticker = tickerOfEntry(typed);
    InstrumentStore* store = exchangeStore();
    const auto found = store && !ticker.empty() ? store->find(ticker) : std::nullopt;
    if (found && found->market == *market) {
        unknownTicker_.clear();
        if (!chosen_ || chosen_->ticker != found->ticker || chosen_->fetchedAt != found->fetchedAt)
            chooseInstrument(*found);
        else
            showTicker(found->ticker);
        // A code typed in full is the trader's choice: nothing stands under the box in the way
        // of his next click (a click that closes a list is lost on some desktops). After an
        // entry picked from the list, the box lists them all again.
        if (typed == ticker) return instrumentBox.clearItems();
        offerInstruments(ticker, false);
        return;
    }
    forgetInstrument();
    // A code that names nothing the market trades is said beside the box once nothing is left to
    // offer for it: half way through a name, the list under the box answers.
    unknownTicker_ = offerInstruments(ticker, true) ? std::string() : ticker;
    showInstrumentNote();
}

// A contract past its last day fills nothing and is named beside the field, with no box: the
// trader may only be typing past it (RIZ6 on the way to RIZ6X). The calculation refuses it.
void TForm1::chooseInstrument(const ExchangeInstrument& instrument) {
    if (!expiryRefusal(instrument, env().clock.today()).empty()) {
        forgetInstrument();
        exchangeDateLabel.setText(
            fill(say("MainWindow", "Контракт %1 больше не торгуется"), {instrument.ticker}));
        exchangeDateLabel.setFontColor(Color::warning());
        lastDayLabel.setText(
            fill(say("MainWindow", "до %1"), {russianDate(instrument.lastTradeDate)}));
        lastDayLabel.setFontColor(Color::warning());
        return;
    }
    // Another instrument's figures never stay under this one's name.
    forgetInstrument();
    chosen_ = instrument;
    fillFigures();
    showTicker(instrument.ticker);
    offerEntryPrice();
    showInstrumentNote();
}

// The ticker as the exchange spells it, as the plan and the journal will name it, in place of
// what was typed or picked; nothing is looked up again for it.
void TForm1::showTicker(const std::string& ticker) {
    quietBox_ = true;
    instrumentBox.setText(ticker);
    quietBox_ = false;
}

// What the exchange filled for the instrument goes with it: the calculation and the journal
// never carry one instrument's figures under another's name. What the trader typed over them
// stays his.
void TForm1::forgetInstrument() {
    if (!chosen_) return;
    const std::vector<FilledFigure> filled = filledFigures();
    chosen_.reset();
    for (const FilledFigure& f : filled)
        if (f.field.text() == f.figure) f.field.setText({});
    if (offeredEntry_ && Edit3.text() == *offeredEntry_) Edit3.setText("0");
    offeredEntry_.reset();
    showInstrumentNote();
}

// The last close (shares) or settlement (futures) stands in an entry that has no price yet, as
// a price to start from; a price the trader typed is never replaced.
void TForm1::offerEntryPrice() {
    if (!chosen_ || hasValue(Edit3.text())) return;
    const std::string& last =
        chosen_->market == ExchangeMarket::Futures && !chosen_->prevSettlePrice.empty()
            ? chosen_->prevSettlePrice
            : chosen_->prevPrice;
    const auto price = shownDecimal(last, env().decimalSeparator);
    if (!price) return;
    Edit3.setText(*price);
    offeredEntry_ = *price;
}

// Each market has its own box: coming to a tab shows the ticker, the instrument and the price
// step last left on it, as they were, without filling anything again but an empty entry. Forex has
// no box of its own and leaves the last market's as it is.
void TForm1::followTabWithInstrument() {
    const auto market = exchangeMarket();
    if (!market || market == boxMarket_) return;
    if (boxMarket_)
        keptInstruments_[marketIndex(*boxMarket_)] = {instrumentBox.text(), priceStepEdit.text(),
                                                      chosen_, unknownTicker_};
    // The entry one market's instrument offered is no price of the other's.
    if (offeredEntry_ && Edit3.text() == *offeredEntry_) Edit3.setText("0");
    offeredEntry_.reset();
    KeptInstrument shown = keptInstruments_[marketIndex(*market)];
    boxMarket_ = market;
    chosen_ = std::move(shown.chosen);
    unknownTicker_ = std::move(shown.unknownTicker);
    showTicker(shown.ticker);
    instrumentBox.clearItems();
    priceStepEdit.setText(shown.priceStep);
    offerEntryPrice();
    showInstrumentNote();
}

// The exchange trades a contract today only within the limits it set: a stop or target beyond them
// would find no trade there. Named beside the box, not changed.
std::string TForm1::dayLimitsWarning() const {
    if (!chosen_ || chosen_->market != ExchangeMarket::Futures) return {};
    const char sep = env().decimalSeparator;
    const auto low = shownDecimal(chosen_->lowLimit, sep);
    const auto high = shownDecimal(chosen_->highLimit, sep);
    if (!low || !high) return {};
    std::string beyond;
    for (const auto& [field, name] :
         {std::pair<const Edit*, const char*>{&Edit4, SAY_NOOP("MainWindow", "стоп")},
          {&Edit5, SAY_NOOP("MainWindow", "цель")}}) {
        const auto price = numberOrNone(field->text(), sep);
        if (price && *price > 0 &&
            (*price < parseNumber(*low, sep) || *price > parseNumber(*high, sep)))
            beyond += (beyond.empty() ? "" : ", ") + say("MainWindow", name);
    }
    if (beyond.empty()) return {};
    return fill(say("MainWindow", "Вне лимитов дня %1–%2: %3"), {*low, *high, beyond});
}

void TForm1::chargeChosenContractFee(SizedTrade& sized) const {
    if (sized.market != MarketTab::Futures || !chosen_ ||
        chosen_->market != ExchangeMarket::Futures)
        return;
    const auto fee = numberOrNone(chosen_->exchangeFee, '.');
    if (!fee || *fee < 0) return;
    const Real broker =
        parseNumber(links_.commissionRow().fieldText("combrfut"), env().decimalSeparator);
    chargeExchangeFee(sized, broker, *fee);
}

std::string TForm1::feeNote() const {
    if (!chosen_ || chosen_->market != ExchangeMarket::Futures) return {};
    const auto fee = numberOrNone(chosen_->exchangeFee, '.');
    if (!fee || *fee < 0) return {};
    return fill(say("MainWindow", ", сбор %1"),
                {shownDecimal(chosen_->exchangeFee, env().decimalSeparator).value_or("0")});
}

} // namespace pelorix
