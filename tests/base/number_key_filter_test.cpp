#include "base/entry_field.h"
#include "base/number_key_filter.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

struct KeyCase {
    const char* before;
    char32_t typed;
    char separator;
    LengthCap cap;
    const char* after; // the field's text once the character went through the filter
};

class NumberKeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumberKeyFilter, TakesDigitsAndOneSeparatorAndStopsAtTenCharacters) {
    const KeyCase& c = GetParam();
    Edit field(nullptr, "DBEdit1", c.before);
    filterNumberKeys(field, c.separator, c.cap);
    field.typeChar(c.typed);
    EXPECT_EQ(field.text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberKeyFilter,
    ::testing::Values(KeyCase{"12", U'7', ',', LengthCap::Ten, "127"},
                      KeyCase{"12", kBackspace, ',', LengthCap::Ten, "1"},
                      // A point or a comma becomes the locale's separator, once per field.
                      KeyCase{"15", U'.', ',', LengthCap::Ten, "15,"},
                      KeyCase{"15", U',', '.', LengthCap::Ten, "15."},
                      KeyCase{"1,5", U'.', ',', LengthCap::Ten, "1,5"},
                      KeyCase{"1,5", U',', ',', LengthCap::Ten, "1,5"},
                      // Under a point locale a comma already in a pasted text is no separator.
                      KeyCase{"1,5", U'.', '.', LengthCap::Ten, "1,5."},
                      KeyCase{"12", U'a', ',', LengthCap::Ten, "12"},
                      KeyCase{"12", U'-', ',', LengthCap::Ten, "12"},
                      KeyCase{"12", U' ', ',', LengthCap::Ten, "12"},
                      KeyCase{"12", U'\x16', ',', LengthCap::Ten, "12"}, // Ctrl+V
                      // Ten characters take nothing more but Backspace; nine still do.
                      KeyCase{"1234567890", U'1', ',', LengthCap::Ten, "1234567890"},
                      KeyCase{"1234567890", kBackspace, ',', LengthCap::Ten, "123456789"},
                      KeyCase{"123456789", U'1', ',', LengthCap::Ten, "1234567891"},
                      KeyCase{"ввввввввв", U'1', ',', LengthCap::Ten,
                              "ввввввввв1"}, // characters, not bytes
                      KeyCase{"1234567890", U'1', ',', LengthCap::None, "12345678901"}));

// A character typed over a selection replaces it: the cap and the one separator count what stays.
TEST(NumberKeyFilterOverASelection, ReplacesTheSelectionWithinTheCap) {
    struct Case {
        const char* before;
        std::size_t start, length;
        char32_t typed;
        const char* after;
    };
    for (const Case& c :
         {Case{"1234567890", 0, 10, U'5', "5"}, Case{"1234567890", 2, 3, U'0', "12067890"},
          Case{"1234567890", 9, 1, kBackspace, "123456789"}, Case{"12,5", 2, 1, U'.', "12,5"},
          Case{"12,5", 1, 3, U'a', "12,5"}, Case{"1234567890", 0, 0, U'1', "1234567890"}}) {
        Edit field(nullptr, "Edit1", c.before);
        filterNumberKeys(field, ',', LengthCap::Ten);
        field.select(c.start, c.length);
        field.typeChar(c.typed);
        EXPECT_EQ(field.text(), c.after) << c.before << " [" << c.start << "," << c.length << "]";
    }
}

// A paste goes through the key filter's rules: what it refuses is dropped, a point or comma
// becomes the separator once, the cap counts the result, and a paste that keeps nothing changes
// nothing. A cut or a deletion is taken as it is.
TEST(NumberFieldPaste, KeepsWhatTheKeyFilterWouldTake) {
    struct Case {
        const char* before;
        const char* after; // the text the paste would leave
        LengthCap cap;
        std::optional<std::string> kept;
    };
    const Case cases[] = {
        {"0", "abc", LengthCap::Ten, std::nullopt},
        {"12", "12abc", LengthCap::Ten, std::nullopt},
        {"0", "1 234.5", LengthCap::Ten, "1234,5"},
        {"0", "1.2.3", LengthCap::Ten, "1,23"},
        {"1,5", "1,51,2", LengthCap::Ten, "1,512"},
        {"0", "-55", LengthCap::Ten, "55"},
        {"0", "123456789012345", LengthCap::Ten, "1234567890"},
        {"0", "123456789012345", LengthCap::None, "123456789012345"},
        {"12345678", "12345678999", LengthCap::Ten, "1234567899"},
        {"1234", "14", LengthCap::Ten, "14"},
        {"1234", "", LengthCap::Ten, ""},
        {"0", "ЙЙ7", LengthCap::Ten, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberFieldPaste(c.before, c.after, ',', c.cap), c.kept)
            << c.before << " -> " << c.after;
}

} // namespace
} // namespace pelorix
