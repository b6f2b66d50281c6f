#include "app/window_places.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

const QRect kScreen(0, 0, 1280, 1024);
const QSize kLargest(647, 1023);
const QMargins kFrame(1, 20, 1, 5);

// Where the work windows were put away comes back in the next run, fitted to the screen; a file
// that cannot be read knows no place.
TEST(WindowPlaces, ComeBackInTheNextRunWhileTheyLieOnTheScreen) {
    TempFolder folder;
    {
        WindowPlaces run(folder.path());
        run.keep("TradeAnalysis", QRect(500, 120, 520, 420));
        run.keep("Journal", QRect(376, 0, 900, 660));
        run.keep("TradeAnalysis", QRect(510, 130, 520, 420)); // moved again: the last place
    }
    const WindowPlaces next(folder.path());
    const auto placeOf = [&next](const char* window, const QRect& screen) {
        return next.placeOf(window, screen, QSize(900, 1100), kFrame);
    };
    EXPECT_EQ(placeOf("TradeAnalysis", kScreen), QRect(510, 130, 520, 420));
    EXPECT_EQ(placeOf("Journal", kScreen), QRect(376, 0, 900, 660));
    EXPECT_EQ(placeOf("Journal", QRect(0, 0, 1024, 768)), QRect(122, 0, 900, 660))
        << "moved onto a smaller screen";
    EXPECT_EQ(placeOf("Form3", kScreen), std::nullopt);

    folder.writeBytes(WindowPlaces::kFileName, "TradeAnalysis 1 2 x\n\xFF\xFE");
    EXPECT_EQ(WindowPlaces(folder.path()).placeOf("TradeAnalysis", kScreen, kLargest, kFrame),
              std::nullopt);
}

// A kept place larger than the window has to show (an older, wider design) or than the screen
// is made smaller, and one off the screen is moved onto it, as little as it takes.
TEST(WindowPlaces, AKeptPlaceIsFittedToTheWindowAndTheScreen) {
    const QRect small(0, 0, 1024, 768);
    const struct {
        QRect kept;
        QRect screen;
        QRect fitted;
    } cases[] = {
        {{376, 0, 632, 660}, small, {376, 0, 632, 660}},      // fits: as the user left it
        {{376, 0, 900, 660}, kScreen, {376, 0, 647, 660}},    // narrowed to the design
        {{376, 0, 900, 660}, small, {375, 0, 647, 660}},      // and moved onto the screen
        {{100, 300, 600, 2000}, small, {100, 0, 600, 743}},   // as high as the screen lets
        {{-50, -10, 300, 200}, small, {0, 0, 300, 200}},      // its frame back on the screen
        {{2000, 900, 300, 200}, small, {722, 543, 300, 200}}, // from a second screen gone
        {{0, 0, 900, 700}, QRect(1280, 0, 1024, 768), {1280, 0, 647, 700}}, // a screen aside
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitted(c.kept, kLargest, c.screen, kFrame), c.fitted)
            << c.kept.x() << ',' << c.kept.y();
}

} // namespace
} // namespace pelorix::testing
