#pragma once

#include "exchange/exchange_instrument.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// What the instrument box offers as the trader types: the instruments of one market whose code
// or name holds what he typed, in any letter case (Latin and Cyrillic: «сбер» finds Сбербанк).
// Contracts past their last trading day on `today` ("YYYY-MM-DD") are not offered: nobody can
// trade them. Built once from the stored list, then asked at every key.
class InstrumentSearch {
public:
    InstrumentSearch(std::vector<ExchangeInstrument> instruments, const std::string& today);

    // Up to `limit` instruments: those whose code begins with the text first, then those with a
    // word of the name that begins with it, then the rest that hold it anywhere; within each the
    // contract that ends soonest (the one trading now) first, then by code. For an empty text,
    // every instrument offered, in that order.
    std::vector<const ExchangeInstrument*> find(std::string_view typed, std::size_t limit) const;
    const std::string& today() const { return today_; }

private:
    struct Entry {
        const ExchangeInstrument* instrument;
        std::u32string code;
        std::u32string names;
    };
    std::vector<ExchangeInstrument> instruments_;
    std::vector<Entry> entries_;
    std::string today_;
};

// How the box lists an instrument: «RIH7 — RTS-3.27 — до 18.03.2027», «SBER — Сбербанк».
std::string completionEntry(const ExchangeInstrument& instrument);
// The code a box's text names: the part before « — » of an entry, or the text typed, without the
// blanks around it.
std::string tickerOfEntry(std::string_view text);

} // namespace pelorix
