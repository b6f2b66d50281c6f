#include "base/forex_instrument.h"
#include "exchange/exchange_decimal.h"
#include "ui/tform1.h"

#include <optional>
#include <string>

namespace pelorix {

namespace {

// The price steps a key moves a price by; none for a key that moves no price.
std::optional<int> stepsOf(Key key) {
    switch (key) {
    case Key::Up:
        return 1;
    case Key::Down:
        return -1;
    case Key::ShiftUp:
        return 10;
    case Key::ShiftDown:
        return -10;
    case Key::PageUp:
        return 100;
    case Key::PageDown:
        return -100;
    default:
        return std::nullopt;
    }
}

// A number as the window writes it, with a point in place of the locale's separator.
std::string dotted(std::string text, char separator) {
    for (char& c : text)
        if (c == separator) c = '.';
    return text;
}

// The most characters a ticket's price field holds; a longer price cannot be typed in.
constexpr std::size_t kPriceFieldLength = 10;

} // namespace

// Up and Down in the entry, the stop or the target move the price by one step of the
// instrument, Shift with them by ten and Page Up and Page Down by a hundred; the new price is
// typed over the old, so every rule of the field runs for it as for the trader's own typing.
// Without a known step the arrows keep moving between the fields and the price stays as it is.
KeyAnswer TForm1::movePriceByKey(Key key) {
    const auto steps = stepsOf(key);
    Control* field = focused();
    if (!steps || !(field == &Edit3 || field == &Edit4 || field == &Edit5)) return KeyAnswer::Pass;
    const auto step = priceStepShown();
    if (!step) return KeyAnswer::Pass;
    auto& price = static_cast<Edit&>(*field);
    const char sep = env().decimalSeparator;
    // An empty field is the price 0 whose "0" made way when the field was entered. A price that
    // would reach zero or below, or no longer fit the field, stays as it is.
    const std::string from = price.text().empty() ? "0" : dotted(price.text(), sep);
    const auto moved = decimalMoved(from, *step, *steps);
    if (!moved || moved->size() > kPriceFieldLength) return KeyAnswer::Taken;
    price.selectAll();
    for (const char c : *moved)
        price.typeChar(static_cast<char32_t>(c == '.' ? sep : c));
    return KeyAnswer::Taken;
}

// The step of the tab's instrument as a decimal with a point: the price step field on Stocks and
// Futures, the reference's step of the chosen pair on Forex; none when none is known.
std::optional<std::string> TForm1::priceStepShown() {
    const char sep = env().decimalSeparator;
    if (market() != MarketTab::Forex) return positiveDecimal(dotted(priceStepEdit.text(), sep));
    TableHandle& pairs = links_.instruments();
    if (!referenceReadable() || !pairs.locate(kInstrumentName, ComboBox3.text()) ||
        pairs.isNull(kPriceStep))
        return std::nullopt;
    const std::string step = pairs.fieldText(kPriceStep);
    if (!priceStepUsable(parseNumber(step, sep))) return std::nullopt;
    return positiveDecimal(dotted(step, sep));
}

} // namespace pelorix
