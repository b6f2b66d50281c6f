#include "base/forex_instrument.h"
#include "storage/table_handle.h"
#include "ui/colour_rule.h"
#include "ui/tform1.h"

#include <algorithm>

namespace pelorix {

QuoteSource TForm1::quoteSource() {
    return {links_.instruments(), env().dialogs, [this] { links_.forexWindow.show(); },
            env().decimalSeparator};
}

QuoteLookup TForm1::lookupForexQuote(EntryPriceTest test) {
    // Typing in a field does not repeat at every key what the start said of the reference; the
    // calculation says it when pressed.
    if (!referenceReadable()) return QuoteLookup::NotFound;
    return pelorix::lookupForexQuote(quoteFields(), quoteSource(), test);
}

bool TForm1::referenceReadable() {
    // Before the reference is opened (the moment after the window shows) there is nothing to read.
    return links_.instruments().active() && !links_.instruments().unavailable();
}

void TForm1::lookupForexQuoteOnTabSwitch() {
    pelorix::lookupForexQuoteOnTabSwitch(quoteFields(), quoteSource());
}

void TForm1::ComboBox2Change() {
    lookupForexQuote(EntryPriceTest::Apply);
}

// While a name is typed letter by letter, a name the table does not hold is told once, when the
// user leaves the box (Enter leaves it too); a name chosen from the list is looked up at once.
void TForm1::ComboBox3Change() {
    if (!referenceReadable()) return;
    const auto& listed = ComboBox3.items();
    if (std::find(listed.begin(), listed.end(), ComboBox3.text()) == listed.end() &&
        !links_.instruments().locate(kInstrumentName, ComboBox3.text()))
        return;
    lookupForexQuote(EntryPriceTest::Skip);
}

void TForm1::ComboBox3Exit() {
    if (!referenceReadable()) return;
    if (links_.instruments().locate(kInstrumentName, ComboBox3.text())) {
        unknownInstrumentTold_.clear();
        return;
    }
    if (ComboBox3.text() == unknownInstrumentTold_) return;
    unknownInstrumentTold_ = ComboBox3.text();
    reportInstrumentNotFound(quoteSource());
}

void TForm1::Edit15Change() {
    lookupForexQuote(EntryPriceTest::Apply);
}

// The entry price is shared by the three markets; only on the Forex tab does it change the
// point value (of an inverse or cross pair).
void TForm1::Edit3Change() {
    applyColourRule(Edit3);
    if (market() == MarketTab::Forex) lookupForexQuote(EntryPriceTest::Skip);
}

// The terms of the instrument the ticket names, read from its reference row as they stand; none
// when the reference holds no instrument of that name (the row of an earlier search stays
// current, and its terms are another instrument's).
std::optional<ForexTerms> TForm1::forexTerms() {
    TableHandle& instruments = links_.instruments();
    if (!instruments.locate(kInstrumentName, ComboBox3.text())) return std::nullopt;
    const auto field = [&](std::string_view name) {
        RowField read;
        try {
            read.null = instruments.isNull(name);
        } catch (...) {
            read.nullFault = std::current_exception();
        }
        try {
            read.text = instruments.fieldText(name);
        } catch (...) {
            read.textFault = std::current_exception();
        }
        return read;
    };
    return ForexTerms{field(kSpread), field(kPriceStep), field(kPairKind)};
}

} // namespace pelorix
