/*
 * Checks two text helpers: say returns the Russian text unless a catalogue set by useCatalogue
 * gives another, and fill replaces each %N in a pattern with the Nth figure, counting from %1.
 */
#include "base/say.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelorix;

TEST(Say, RussianStandsWithoutACatalogueAndTheCatalogueSpeaksWithOne) {
    EXPECT_EQ(say("Journal", "Дата"), "Дата");
    useCatalogue([](const char* context, const char* russian) {
        return std::string(context) == "Journal" && std::string(russian) == "Дата" ? "Date"
                                                                                   : russian;
    });
    EXPECT_EQ(say("Journal", "Дата"), "Date");
    EXPECT_EQ(say("Journal", "Рынок"), "Рынок");
    // An empty function removes the catalogue, which otherwise stays in effect for every later
    // call.
    useCatalogue({});
    EXPECT_EQ(say("Journal", "Дата"), "Дата");
}

TEST(Say, FillPutsEachFigureWhereItsNumberStands) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"Строка %1: %2", "Строка 7: нет цены"},
        {"%2 — строка %1", "нет цены — строка 7"},
        {"Выход 50 % (%1)", "Выход 50 % (7)"}, // a percent sign that is not a place
        {"%3 нет", "%3 нет"},                  // no third figure: the place stays
        {"в конце %", "в конце %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill(c.pattern, {"7", "нет цены"}), c.expected) << c.pattern;
}
