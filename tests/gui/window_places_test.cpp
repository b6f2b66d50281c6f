#include "app/window_places.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

const QRect kScreen(0, 0, 1280, 1024);

// Where the work windows were put away comes back in the next run, only where it still lies on
// the screen; a file that cannot be read knows no place.
TEST(WindowPlaces, ComeBackInTheNextRunWhileTheyLieOnTheScreen) {
    TempFolder folder;
    {
        WindowPlaces run(folder.path());
        run.keep("TradeAnalysis", QRect(500, 120, 520, 420));
        run.keep("Journal", QRect(376, 0, 900, 660));
        run.keep("TradeAnalysis", QRect(510, 130, 520, 420)); // moved again: the last place
    }
    const WindowPlaces next(folder.path());
    EXPECT_EQ(next.placeOf("TradeAnalysis", kScreen), QRect(510, 130, 520, 420));
    EXPECT_EQ(next.placeOf("Journal", kScreen), QRect(376, 0, 900, 660));
    EXPECT_EQ(next.placeOf("Journal", QRect(0, 0, 1024, 768)), std::nullopt)
        << "off a smaller screen";
    EXPECT_EQ(next.placeOf("Form3", kScreen), std::nullopt);

    folder.writeBytes(WindowPlaces::kFileName, "TradeAnalysis 1 2 x\n\xFF\xFE");
    EXPECT_EQ(WindowPlaces(folder.path()).placeOf("TradeAnalysis", kScreen), std::nullopt);
}

} // namespace
} // namespace pelorix::testing
