/*
 * Tests reading target legs (a price and its percent share) from the sentence the window writes,
 * including comma or point decimals and other separators, and from the stored form, which must
 * read back bit for bit. `legsOf` prints each leg with `std::to_string`, so that each case
 * compares as one string. "none" stands for a sentence that does not read at all, while an empty
 * sentence gives an empty list. The round trips check that writing what was read gives the same
 * text again.
 */
#include "journal/journal_targets.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

std::string legsOf(std::string_view text) {
    const auto legs = targetsOfText(text);
    // An empty optional means the sentence could not be read; that shows as "none", which stays
    // apart from "", an empty list of legs.
    if (!legs) return "none";
    std::string shown;
    for (const TargetLeg& leg : *legs)
        shown += "[" + std::to_string(double(leg.price)) + " " +
                 std::to_string(double(leg.sharePercent)) + "]";
    return shown;
}

// The sentence as the window writes it, and as a spreadsheet or another locale may have left it.
TEST(JournalTargets, TheSentenceReadsAsLegsWhicheverWayItWasWritten) {
    const struct {
        const char* text;
        const char* legs;
    } cases[] = {
        {"", ""},
        {"110 — 60 %; 125 — 40 %", "[110.000000 60.000000][125.000000 40.000000]"},
        {"1,09 — 33,33 %; 1,08 — 66,67 %", "[1.090000 33.330000][1.080000 66.670000]"},
        {"1.09 — 33.33 %, 1.08 — 66.67 %", "[1.090000 33.330000][1.080000 66.670000]"},
        {"105 — 50 % и 110 — 50 %", "[105.000000 50.000000][110.000000 50.000000]"},
        {"1,5E3 — 100 %", "[1500.000000 100.000000]"},
        {"до 2600 половину", "none"},
        {"110 — 60", "none"},
        {"110 60 %", "none"},
        {"— 60 %", "none"},
        {"110 — 60 %; 125 — сорок %", "none"},
    };
    // Legs may be joined by ";", "," or "и", and a price may have an exponent. A leg lacking its
    // dash, its number or its "%", or giving its share in words, fails the whole sentence rather
    // than that leg alone.
    for (const auto& c : cases)
        EXPECT_EQ(legsOf(c.text), c.legs) << c.text;
}

TEST(JournalTargets, TheWindowsSentenceReadsBackAsItsLegs) {
    const std::vector<TargetLeg> legs{{2550.25L, 33.33L}, {2600, 66.67L}};
    EXPECT_EQ(targetsText(legs, ','), "2550,25 — 33,33 %; 2600 — 66,67 %");
    const auto back = targetsOfText(targetsText(legs, ','));
    ASSERT_TRUE(back);
    // Writing the legs read back gives the same sentence, so the window's own text holds steady
    // through a read.
    EXPECT_EQ(targetsText(*back, ','), targetsText(legs, ','));
}

// The file keeps each figure exactly as the double it is, in any locale.
TEST(JournalTargets, StoredLegsReadBackExactly) {
    const std::vector<TargetLeg> legs{
        {0.1L, 100.0L / 3}, {1.0L / 7, 1e-7L}, {123456.789L, 66.67L}, {999999999999999.9L, 100}};
    const std::string stored = storedTargets(legs);
    // Without a comma in the stored text, no locale's decimal separator can enter it; the checks
    // below then compare each figure as an exact double.
    EXPECT_EQ(stored.find(','), std::string::npos) << stored;
    const auto back = targetsOfStored(stored);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), legs.size());
    for (std::size_t i = 0; i < legs.size(); ++i) {
        EXPECT_EQ(double((*back)[i].price), double(legs[i].price));
        EXPECT_EQ(double((*back)[i].sharePercent), double(legs[i].sharePercent));
    }
    EXPECT_EQ(storedTargets({}), "");
    // A lone price, a word for the share, a trailing ";" and a comma decimal are each refused
    // whole, rather than read in part.
    for (const char* damaged : {"110", "110 x", "110 60;", "110,5 60"})
        EXPECT_FALSE(targetsOfStored(damaged)) << damaged;
}

} // namespace
} // namespace pelorix
