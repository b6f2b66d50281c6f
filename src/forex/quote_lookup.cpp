#include "forex/quote_lookup.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/forex_instrument.h"
#include "base/market_tab.h"
#include "base/numbers.h"
#include "base/text.h"
#include "storage/table_handle.h"

#include <optional>
#include <string>

namespace pelorix {

namespace {

// The message of the full lookup has no blank after the comma, the tab switch's copy has one.
const char* const kNotFound =
    SAY_NOOP("Forex", "Либо запись не найдена,либо не выбран вид валютной пары!");
const char* const kNotFoundOnTabSwitch =
    SAY_NOOP("Forex", "Либо запись не найдена, либо не выбран вид валютной пары!");
const char* const kMissingTerms = SAY_NOOP(
    "Forex", "В справочнике Forex отсутствуют значения необходимые для расчётов. Внесите их");

// A step of 0 would make every point worthless and the Forex sizing divide by it, so it counts
// as no step at all. A step that is no number is reported where it is read.
bool stepReadsZero(const TableHandle& row, char separator) {
    const auto step = numberOrNone(row.fieldText(kPriceStep), separator);
    return step && *step == 0;
}

bool lacksTerms(const TableHandle& row, char separator) {
    return row.isNull(kPriceStep) || row.isNull(kPairKind) || stepReadsZero(row, separator);
}

// The rate field asks for the dollar rate of the pair's first currency: "EUR/" of EUR/GBP.
// Only the Forex tab shows the rate field: the reference editor's save looks the quote up on any
// tab, and the caption's place belongs to the contracts on Futures.
bool onForexTab(const QuoteFields& f) {
    return marketTabOf(f.market.tabIndex()) == MarketTab::Forex;
}

void showRateField(const QuoteFields& f) {
    if (!onForexTab(f)) return;
    f.usdRateCaption.setVisible(true);
    f.usdRate.setVisible(true);
    f.usdRateCaption.setText(
        fill(say("Forex", "Курс %1USD: "), {firstCodePoints(f.instrument.text(), 4)}));
}

void hideRateField(const QuoteFields& f) {
    if (!onForexTab(f)) return;
    f.usdRateCaption.setVisible(false);
    f.usdRate.setVisible(false);
}

} // namespace

void reportMissingTerms(const QuoteSource& source) {
    source.dialogs.plain(say("Forex", kMissingTerms));
    source.showEditor();
}

void reportUnusableTerms(const QuoteSource& source) {
    source.dialogs.plain(unusableTermsMessage(source.instruments.fieldText(kInstrumentName),
                                              source.decimalSeparator));
    source.showEditor();
}

void reportInstrumentNotFound(const QuoteSource& source) {
    source.dialogs.plain(say("Forex", kNotFound));
}

namespace {

// The point value of `kind` for the lot, entry and rate the fields hold; empty where a figure it
// needs is missing (a direct pair under the entry-price test also when the entry is "0").
void writePointValue(const QuoteFields& f, const TableHandle& row, PairType kind,
                     EntryPriceTest test, char sep) {
    const auto number = [&](std::string_view text) { return Num(parseNumber(text, sep)); };
    const std::string lot = f.lot.text();
    const std::string entry = f.entryPrice.text();
    // The value of an inverse or cross pair is divided by the entry: one that reads as zero
    // ("0," on the way to "0,85") is still being typed and gives no value yet.
    const auto entryDivides = [&] { return hasValue(entry) && number(entry) != 0; };
    std::optional<Num> value;
    switch (kind) {
    case PairType::Direct:
        // The entry price plays no part in the value, only in the test some callers make.
        hideRateField(f);
        if (!(test == EntryPriceTest::Apply && entry == "0") && hasValue(lot))
            value = number(row.fieldText(kPriceStep)) * number(lot);
        break;
    case PairType::Inverse:
        hideRateField(f);
        if (entryDivides() && hasValue(lot))
            value = number(row.fieldText(kPriceStep)) * number(lot) / number(entry);
        break;
    case PairType::Cross:
        showRateField(f);
        if (entryDivides() && hasValue(f.usdRate.text()) && hasValue(lot))
            value = number(row.fieldText(kPriceStep)) * number(lot) * number(f.usdRate.text()) /
                    number(entry);
        break;
    }
    f.pipValueUsd.setText(value ? formatNumber(value->value(), sep) : "");
}

} // namespace

QuoteLookup lookupForexQuote(const QuoteFields& f, const QuoteSource& source, EntryPriceTest test) {
    TableHandle& row = source.instruments;
    if (!row.locate(kInstrumentName, f.instrument.text())) {
        reportInstrumentNotFound(source);
        return QuoteLookup::NotFound;
    }
    if (lacksTerms(row, source.decimalSeparator)) {
        reportMissingTerms(source);
        return QuoteLookup::MissingTerms;
    }
    if (!priceStepUsable(parseNumber(row.fieldText(kPriceStep), source.decimalSeparator))) {
        reportUnusableTerms(source);
        return QuoteLookup::MissingTerms;
    }
    const auto kind = pairTypeOf(row.fieldText(kPairKind));
    if (!kind) return QuoteLookup::UnknownKind;
    writePointValue(f, row, *kind, test, source.decimalSeparator);
    return QuoteLookup::Done;
}

// The switch lays the tab out without the rate field first; the lookup then shows it for a cross
// pair and computes the point value, so that a complete ticket calculates at once.
QuoteLookup lookupForexQuoteOnTabSwitch(const QuoteFields& f, const QuoteSource& source) {
    if (!source.instruments.locate(kInstrumentName, f.instrument.text())) {
        source.dialogs.plain(say("Forex", kNotFoundOnTabSwitch));
        return QuoteLookup::NotFound;
    }
    return lookupForexQuote(f, source, EntryPriceTest::Skip);
}

} // namespace pelorix
