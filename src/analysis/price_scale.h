#pragma once

#include "base/numbers.h"

namespace pelorix {

// Whether a price of the trade lies so far from the entry that it is more likely a typo (265260
// typed for 260) than a plan, and so far that a picture drawn to it would squeeze the rest of
// the trade into a line.
//
// The rule, one distance for the whole trade:
// - its typical distance is the stop's distance from the entry, the risk every other figure is
//   measured in; a target more than ten of them away (a reward above 10R) is out of scale;
// - the stop itself is measured against the entry price: a stop is rarely farther than 5 % of
//   the price, so one more than ten times that away (half the entry price: 24 typed for 240 at
//   an entry of 250) is out of scale, and then 5 % of the entry stands in as the typical distance.
// Out of scale means "look again", never "refused": the figures stay what the trader typed.
class PriceScale {
public:
    static constexpr Real kLimit = 10;          // typical distances
    static constexpr Real kTypicalStop = 0.05L; // of the entry price

    PriceScale(Real entry, Real stop);

    Real entry() const { return entry_; }
    Real typical() const { return typical_; }
    bool stopOutOfScale() const { return stopOutOfScale_; }
    // How many typical distances the price lies from the entry.
    Real distances(Real price) const;
    bool outOfScale(Real price) const { return distances(price) > kLimit; }

private:
    Real entry_;
    Real typical_;
    bool stopOutOfScale_;
};

} // namespace pelorix
