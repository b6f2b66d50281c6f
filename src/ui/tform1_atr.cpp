// The stop by ATR: the instrument's own volatility sets the stop, typed into the field as the
// trader would type it, and the size follows from the calculation.
#include "base/app_error.h"
#include "base/say.h"
#include "exchange/exchange_decimal.h"
#include "ui/tform1.h"
#include "volatility/atr.h"
#include "volatility/atr_settings.h"
#include "volatility/atr_stop.h"

#include <cctype>

namespace pelorix {

namespace {

std::string tickerOf(const std::string& typed) {
    std::string ticker;
    for (char c : typed)
        if (c != ' ') ticker += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ticker;
}

// A line that goes on with another sentence ends with its full stop.
std::string closed(std::string line) {
    if (!line.empty() && line.back() != '.') line += '.';
    return line;
}

std::string withSeparator(std::string text, char sep) {
    for (char& c : text)
        if (c == '.') c = sep;
    return text;
}

} // namespace

void TForm1::wireAtrStop() {
    atrStopButton.onClick = [this] { atrStopClick(); };
    atrStopMenu.onClick = [this] { atrStopClick(); };
    atrSideWatch_ = ComboBox1.subscribeChange([this] { atrStopToOtherSide(); });
}

void TForm1::atrStopClick() {
    const auto market = exchangeMarket();
    if (!market)
        throw Refusal(say("MainWindow", "Стоп по ATR ставится на акциях и фьючерсах: для Forex у "
                                        "биржи нет свечей."));
    const std::string ticker = chosen_ ? chosen_->ticker : tickerOf(instrumentBox.text());
    if (ticker.empty())
        throw Refusal(say("MainWindow", "Для стопа по ATR укажите инструмент биржи."));
    const auto entry = numberOrNone(Edit3.text(), env().decimalSeparator);
    if (!entry || !(*entry > 0))
        throw Refusal(say("MainWindow", "Для стопа по ATR введите цену входа."));
    if (!priceStepShown())
        throw Refusal(say("MainWindow", "Для стопа по ATR нужен шаг цены инструмента."));
    DailyCandles* candles = links_.dailyCandles ? links_.dailyCandles() : nullptr;
    if (!candles)
        throw Refusal(say("MainWindow", "Связь с биржей в этом запуске программы недоступна."));
    if (candles->running()) return;
    statusLine.setText(fill(say("MainWindow", "Загрузка свечей %1 с биржи…"), {ticker}));
    candles->ask(ticker, *market, [this, ticker, market = *market](DailyCandles::Answer answer) {
        runHandler(env(), [&] { atrArrived(ticker, market, std::move(answer)); });
    });
}

// The candles came: the ATR is told by its method and period, and, while the ticket still
// names the instrument asked for, the stop is typed from the entry the ticket holds now.
void TForm1::atrArrived(const std::string& ticker, ExchangeMarket market,
                        DailyCandles::Answer answer) {
    const char sep = env().decimalSeparator;
    const AtrSettings settings = readAtrSettings(env().dataFolder(), sep);
    std::string line = answer.note.empty() ? "" : answer.note + " ";
    if (!settings.problem.empty()) line += settings.problem + " ";
    const auto entry = numberOrNone(Edit3.text(), sep);
    const auto side = positionSideOf(ComboBox1.text());
    const auto step = priceStepShown();
    const bool sameTicket = exchangeMarket() == market &&
                            (chosen_ ? chosen_->ticker : tickerOf(instrumentBox.text())) == ticker;
    const Real price = entry && *entry > 0      ? *entry
                       : answer.candles.empty() ? 0
                                                : answer.candles.back().close;
    const Atr atr = averageTrueRange(answer.candles, settings.method, settings.period, price);
    line += atrText(atr, sep,
                    market == ExchangeMarket::Futures ? say("MainWindow", "пункт.")
                                                      : say("MainWindow", "руб."));
    if (atr.enough) knownAtr_ = KnownAtr{ticker, market, atr.value};
    if (!atr.enough || !sameTicket || !entry || !(*entry > 0) || !side || !step) {
        statusLine.setText(line + (atr.enough && !sameTicket ? " (" + ticker + ")" : ""));
        return;
    }
    const Real k = settings.k(market);
    AtrStopTyped typed{Edit3.text(), {}, k * atr.value, *step};
    if (!typeAtrStop(*entry, *side, typed)) {
        statusLine.setText(closed(line) +
                           fill(say("MainWindow", " Стоп в %1 ATR от входа не ложится в поле: "
                                                  "ниже нуля или слишком длинный."),
                                {formatNumber(k, sep)}));
        return;
    }
    statusLine.setText(closed(line) + fill(say("MainWindow", " Стоп %1 — %2 ATR от входа."),
                                           {Edit4.text(), formatNumber(k, sep)}));
    // The size follows the new stop, as a calculation from any field gives it.
    if (Button1.visible() && Button1.enabled()) Button1Click();
}

// The stop on the side's side of the entry at the distance, rounded to the step away from it,
// typed over the field's text through its key filter; false when there is none to type.
bool TForm1::typeAtrStop(Real entry, PositionSide side, AtrStopTyped from) {
    const auto stop = atrStop(entry, side, 1, from.distance, from.step);
    constexpr std::size_t kPriceFieldLength = 10;
    if (!stop || stop->size() > kPriceFieldLength) return false;
    const std::string shown = withSeparator(*stop, env().decimalSeparator);
    atrStop_.reset();
    if (Edit4.text() != shown) {
        Edit4.selectAll();
        for (const char c : shown)
            Edit4.typeChar(static_cast<char32_t>(static_cast<unsigned char>(c)));
    }
    from.stop = Edit4.text();
    atrStop_ = from;
    return true;
}

// Long and short switched while the ATR stop stands as it was typed: it goes to the other side
// of the entry at the same distance, so the size calculated for it stays what it was. Nothing is
// calculated here: the target is still on the side left, and the trader moves it first.
void TForm1::atrStopToOtherSide() {
    if (!atrStop_) return;
    const AtrStopTyped was = *atrStop_;
    const auto side = positionSideOf(ComboBox1.text());
    const auto entry = numberOrNone(Edit3.text(), env().decimalSeparator);
    if (Edit3.text() != was.entry || Edit4.text() != was.stop || !side || !entry) {
        atrStop_.reset();
        return;
    }
    typeAtrStop(*entry, *side, was);
}

std::optional<Real> TForm1::atrOfTicket() const {
    if (!knownAtr_ || exchangeMarket() != knownAtr_->market) return std::nullopt;
    const std::string ticker = chosen_ ? chosen_->ticker : tickerOf(instrumentBox.text());
    if (ticker != knownAtr_->ticker) return std::nullopt;
    return knownAtr_->value;
}

} // namespace pelorix
