#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "exchange/exchange_decimal.h"
#include "ui/tform1.h"

#include <string>

namespace pelorix {

void TForm1::wireOwnFigures() {
    for (Edit* field : {&Edit9, &Edit10, &priceStepEdit, &lotSizeEdit})
        ownFigureWatch_.push_back(field->subscribeChange([this] { keepOwnFigures(); }));
    // The note beside the figures offers the exchange's in place of the trader's own.
    exchangeDateLabel.onClick = [this] { takeExchangeFigures(); };
}

std::string* TForm1::ownFigureOf(const Edit& field) {
    if (&field == &Edit9) return &own_.margin;
    if (&field == &Edit10) return &own_.pointValue;
    if (&field == &priceStepEdit) return &own_.priceStep;
    if (&field == &lotSizeEdit) return &own_.lotSize;
    return nullptr;
}

// The chosen instrument's figures go in as typed, so that each field's rules run (the maximum
// contracts follow the margin): the trader's own where he has one, else the exchange's. A field
// the instrument has no figure for keeps what it holds.
void TForm1::fillFigures() {
    InstrumentStore* store = links_.exchangeInstruments ? links_.exchangeInstruments() : nullptr;
    own_ = store && chosen_ ? store->ownFigures(chosen_->ticker) : OwnFigures{};
    struct Filling {
        bool& flag;
        explicit Filling(bool& f) : flag(f) { flag = true; }
        ~Filling() { flag = false; }
    } filling(fillingFigures_);
    for (const FilledFigure& f : filledFigures()) {
        const std::string* own = ownFigureOf(f.field);
        f.field.setText(own && !own->empty()
                            ? formatNumber(parseNumber(*own, '.'), env().decimalSeparator)
                            : f.figure);
    }
}

// What the trader typed over the exchange's figures is kept for the instrument, in the store,
// so that no later fetch, nor the next start, puts the exchange's back without his word.
void TForm1::keepOwnFigures() {
    InstrumentStore* store = links_.exchangeInstruments ? links_.exchangeInstruments() : nullptr;
    // Fields another tab loads while the chosen instrument is still named are not his typing.
    if (!chosen_ || fillingFigures_ || !store || exchangeMarket() != chosen_->market) return;
    const OwnFigures before = own_;
    own_ = {};
    for (const FilledFigure& f : filledFigures())
        if (f.field.text() != f.figure)
            if (const auto own = typedDecimal(f.field.text(), env().decimalSeparator))
                *ownFigureOf(f.field) = *own;
    if (own_ == before) return;
    try {
        store->saveOwnFigures(chosen_->ticker, own_);
    } catch (const AppError& e) {
        // Typing is never interrupted by a box: the figure stays in its field, the line says
        // it was not kept.
        statusLine.setText(e.message() + ".");
    }
}

// One click on the note puts the exchange's figures in place of the trader's own.
void TForm1::takeExchangeFigures() {
    if (!chosen_) return;
    for (const FilledFigure& f : filledFigures())
        f.field.setText(f.figure);
}

// "Ваши: ГО; биржа: 27 638,82 на 12.12.2026 (щелчок — взять)".
std::string TForm1::ownFiguresNote(const std::string& own, const std::string& dated) const {
    std::string exchange;
    for (const FilledFigure& f : filledFigures())
        if (f.field.text() != f.figure) {
            const std::string shown =
                chosen_ && &f.field == &Edit9
                    ? groupedNumber(parseNumber(chosen_->margin, '.'), env().decimalSeparator)
                    : f.figure;
            exchange += (exchange.empty() ? "" : ", ") + shown;
        }
    return fill(say("MainWindow", "Ваши: %1; биржа: %2 на %3 (щелчок — взять)"),
                {own, exchange, dated});
}

} // namespace pelorix
