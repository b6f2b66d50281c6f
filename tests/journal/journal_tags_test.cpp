/*
 * Tests the journal's tag helpers: how typed tag text is split, trimmed and freed of repeats
 * regardless of case; how an entry and a filter match whole tags only; how the most used known
 * tags complete the tag being typed; and how statistics are grouped per tag. The field test drives
 * an `Edit` key by key through `typeChar`, so the `TagCompleter` attached to it answers each
 * keystroke and the selection marks the rest it offers. The statistics figures are traced by hand
 * from entries built with `closedAt`.
 */
#include "journal/journal_stats.h"
#include "journal/journal_tags.h"
#include "journal/tag_field.h"
#include "journal/tag_statistics.h"
#include "journal_test_entries.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;

using Tags = std::vector<std::string>;

// Commas and semicolons both separate tags, inner runs of spaces shrink to one, empty pieces drop
// out, and a repeat in any case, Ё and ё included, keeps the first spelling.
TEST(Tags, TypedTagsAreTidied) {
    struct Case {
        const char* typed;
        Tags tags;
    };
    for (const Case& c : {
             Case{"", {}},
             Case{" пробой ,  тренд  ", {"пробой", "тренд"}},
             Case{"пробой;откат   к MA,,", {"пробой", "откат к MA"}},
             Case{"Пробой, пробой, ПРОБОЙ, Ёлка, ёлка", {"Пробой", "Ёлка"}},
         })
        EXPECT_EQ(tagsOf(c.typed), c.tags) << c.typed;
    // A tag the journal knows in another case is that tag.
    EXPECT_EQ(tidiedTags("ПРОБОЙ; новый", {"тренд", "пробой"}), "пробой, новый");
}

TEST(Tags, AnEntryCarriesOnlyWholeTags) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    e.tags = "пробой 2, тренд";
    EXPECT_TRUE(hasTag(e, "тренд"));
    EXPECT_TRUE(hasTag(e, "пробой 2"));
    // A tag matches only as a whole: "пробой" is neither "пробой 2" nor a prefix match for it, and
    // the filter follows the same rule.
    EXPECT_FALSE(hasTag(e, "пробой"));
    EXPECT_FALSE(hasTag(e, "тре"));
    JournalFilter filter;
    filter.tag = "тренд";
    EXPECT_TRUE(filter.shows(e));
    filter.tag = "пробой";
    EXPECT_FALSE(filter.shows(e));
}

TEST(Tags, TheMostUsedAreOfferedFirstAndCompleteTheTagBegun) {
    std::vector<JournalEntry> journal(4, plannedTrade("2026-03-02 10:00:00"));
    journal[0].tags = "пробой, тренд";
    journal[1].tags = "Пробой";
    journal[2].tags = "пробой";
    journal[3].tags = "отскок";
    // "пробой" is on two entries and so comes first; the tags used once follow, and "Пробой" stays
    // a known tag of its own here.
    const Tags known = tagsIn(journal);
    EXPECT_EQ(known, (Tags{"пробой", "Пробой", "отскок", "тренд"}));
    struct Case {
        const char* typed;
        const char* text;
        const char* completion;
    };
    for (const Case& c : {
             // Typed letters keep their case: "ПРО" becomes "ПРОбой", and the completion is only
             // the rest of the known tag after what was typed.
             Case{"п", "пробой", "робой"},
             Case{"ПРО", "ПРОбой", "бой"},
             Case{"тренд, о", "тренд, отскок", "тскок"},
             Case{"пробой, п", "пробой, п", ""}, // a tag typed already is not offered again
             Case{"пробой", "пробой", ""},
             Case{"пробой ", "пробой ", ""},
             Case{"х", "х", ""},
             Case{"", "", ""},
         }) {
        // Only the tag after the last comma is completed; a tag already complete, ending in a
        // space, matching nothing, empty, or matching only tags already typed gets an empty
        // completion and unchanged text.
        const TagCompletion offer = completedTags(c.typed, known);
        EXPECT_EQ(offer.text, c.text) << c.typed;
        EXPECT_EQ(offer.completion, c.completion) << c.typed;
    }
}

// The field completes as the trader types on, never as he deletes, and a comma takes what it
// offered.
TEST(Tags, TheFieldOffersTheRestSelected) {
    Edit tags(nullptr, "tags");
    const Tags known{"пробой", "тренд"};
    // The completer reads the known tags through a callback returning a reference to `known`, so
    // that vector must outlive it.
    TagCompleter completer(tags, [&]() -> const Tags& { return known; });
    tags.typeChar(U'п');
    EXPECT_EQ(tags.text(), "пробой");
    // After "п", the offered "робой" is selected from position 1 for five letters, so the next
    // typed letter replaces it.
    EXPECT_EQ(tags.selectionStart(), 1u);
    EXPECT_EQ(tags.selectionLength(), 5u);
    tags.typeChar(U'р');
    EXPECT_EQ(tags.text(), "пробой");
    EXPECT_EQ(tags.selectionStart(), 2u);
    // Backspace removes the selected rest and offers nothing again, leaving "пр".
    tags.typeChar(kBackspace);
    EXPECT_EQ(tags.text(), "пр");
    tags.typeChar(U'о');
    // Typing "о" offers "бой" again, and the comma keeps that offer as typed text, leaving no
    // selection.
    tags.typeChar(U',');
    EXPECT_EQ(tags.text(), "пробой,");
    EXPECT_EQ(tags.selectionLength(), 0u);
    for (const char32_t c : std::u32string(U" т"))
        tags.typeChar(c);
    EXPECT_EQ(tags.text(), "пробой, тренд");
}

// Four tags over seven entries, worked by hand: «пробой» has +2R, −1R and +1R closed and one
// plan; «тренд» −1R and +1R; the untagged one +0,5R.
TEST(TagStatistics, EachTagsFiguresAreThoseOfItsOwnTrades) {
    const auto closed = [](const char* tags, Real exit, const char* day) {
        JournalEntry e = closedAt("2026-03-02 10:00:00", exit, day);
        e.tags = tags;
        return e;
    };
    std::vector<JournalEntry> journal{
        closed("пробой", 110, "2026-03-03"),        // +100, +2R
        closed("пробой", 95, "2026-03-04"),         // −50, −1R
        closed("пробой, тренд", 105, "2026-03-05"), // +50, +1R
        closed("тренд", 95, "2026-03-06"),          // −50, −1R
        closed("", 102.5, "2026-03-07"),            // +25, +0,5R
    };
    journal.push_back(plannedTrade("2026-03-08 10:00:00"));
    journal.back().tags = "пробой";
    // `count` includes the unclosed plan, giving 4 for «пробой» against 3 closed. The rows come as
    // «пробой», «тренд», then `kNoTag`.
    const std::vector<TagStatistics> rows = statisticsByTag(refsTo(journal));
    ASSERT_EQ(rows.size(), 3u);

    EXPECT_EQ(rows[0].tag, "пробой");
    const JournalStatistics& breakout = rows[0].figures;
    EXPECT_EQ(breakout.count, 4u);
    EXPECT_EQ(breakout.closed, 3u);
    // Two wins in three closed trades give 200/3 %; (2 − 1 + 1)/3 is 2/3 R on average; and 150 won
    // against 50 lost is a profit factor of 3.
    EXPECT_DOUBLE_EQ(double(*breakout.winRatePercent), 200.0 / 3);
    EXPECT_DOUBLE_EQ(double(*breakout.averageR), 2.0 / 3);
    // 2/3 × 1,5R − 1/3 × 1R
    EXPECT_DOUBLE_EQ(double(*breakout.expectancyR), 2.0 / 3);
    EXPECT_DOUBLE_EQ(double(*breakout.profitFactor), 3);

    EXPECT_EQ(rows[1].tag, "тренд");
    EXPECT_EQ(rows[1].figures.closed, 2u);
    EXPECT_DOUBLE_EQ(double(*rows[1].figures.winRatePercent), 50);
    // −1R and +1R average to 0, and 50 won against 50 lost gives a factor of 1.
    EXPECT_DOUBLE_EQ(double(*rows[1].figures.averageR), 0);
    EXPECT_DOUBLE_EQ(double(*rows[1].figures.profitFactor), 1);

    EXPECT_EQ(rows[2].tag, kNoTag);
    EXPECT_EQ(rows[2].figures.closed, 1u);
    EXPECT_FALSE(rows[2].figures.profitFactor); // no loss to divide by

    // The table takes ',' as its decimal separator: 200/3 shows as "66,67 %", and a figure that is
    // absent shows as "—".
    TagStatisticsTable table(',');
    table.setRows(rows);
    EXPECT_EQ(table.cellText(0, "winRate"), "66,67 %");
    EXPECT_EQ(table.cellText(0, "expectancy"), "+0,67R");
    EXPECT_EQ(table.cellText(2, "profitFactor"), "—");
    EXPECT_EQ(table.cellInk(0, "expectancy"), Color::gain());
}

TEST(TagStatistics, AJournalWithoutTagsHasNoRows) {
    const std::vector<JournalEntry> journal{closedAt("2026-03-02 10:00:00", 110, "2026-03-03")};
    EXPECT_TRUE(statisticsByTag(refsTo(journal)).empty());
}

} // namespace
} // namespace pelorix
