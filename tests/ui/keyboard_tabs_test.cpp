#include "main_window_fixture.h"

#include "calc/unusual_values.h"

namespace pelorix::testing {
namespace {

// Keys that reach past the fields: the market tabs, the instrument box, and the marks a slip of
// the keys leaves beside the ticket.
class KeyboardTabs : public MainWindowFixture {};

TEST_F(KeyboardTabs, CtrlTabAndCtrlPageKeysWalkTheMarketsRoundAsAClickOnTheTab) {
    start();
    chooseTab(0);
    const Key keys[] = {Key::NextTab, Key::NextTab, Key::NextTab, Key::PreviousTab};
    const int tabs[] = {1, 2, 0, 2};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        press(form().Edit3, keys[i]);
        EXPECT_EQ(form().TabControl1.tabIndex(), tabs[i]) << i;
    }
    // The Forex tab shows its own fields, as after a click on it.
    EXPECT_TRUE(form().ComboBox3.visible());
    EXPECT_EQ(dialogs.boxes, Boxes{});
}

TEST_F(KeyboardTabs, EnterInTheInstrumentBoxGoesOnToTheEntryWithItsValueSelected) {
    start();
    chooseTab(1);
    paste(form().Edit3, "98500");
    focus(form().instrumentBox);
    press(form().instrumentBox, Key::Enter);
    ASSERT_EQ(form().focused(), &form().Edit3);
    type(form().Edit3, "98100");
    EXPECT_EQ(form().Edit3.text(), "98100");
}

TEST_F(KeyboardTabs, AFieldReachedAgainIsSelectedAgain) {
    // The model held the selection from the first visit; the field dropped it when left.
    start();
    chooseTab(1);
    paste(form().Edit4, "298,5");
    press(form().Edit3, Key::Enter);
    press(form().Edit4, Key::Up);
    int repaints = 0;
    const Subscription watch = form().Edit4.subscribe([&repaints] { ++repaints; });
    press(form().Edit3, Key::Enter);
    EXPECT_GT(repaints, 0); // the skin is told to select again
    EXPECT_EQ(form().Edit4.selectionLength(), 5u);
    type(form().Edit4, "98100");
    EXPECT_EQ(form().Edit4.text(), "98100");
}

TEST(UnusualFigures, RiskOverTenPercentAndPricesOverThirtyPercentFromTheEntry) {
    EXPECT_FALSE(unusualRisk(10.0L));
    EXPECT_TRUE(unusualRisk(21.0L));
    EXPECT_FALSE(unusualRisk(std::nullopt));
    struct Case {
        Real entry, price;
        bool far;
    };
    for (const Case c : {Case{98500, 98100, false}, Case{98500, 298.5L, true},
                         Case{98500, 31699500, true}, Case{100, 130, false},
                         Case{100, 130.01L, true}, Case{100, 69.99L, true}, Case{0, 5, false}}) {
        EXPECT_EQ(farFromEntry(c.entry, c.price), c.far) << static_cast<double>(c.price);
    }
}

TEST_F(KeyboardTabs, AnUnusualFigureTurnsItsUnitRedAndIsStillCalculated) {
    start();
    chooseTab(0);
    paste(form().Edit3, "98500");
    paste(form().Edit4, "298,598100");
    paste(form().Edit5, "99500");
    EXPECT_EQ(form().Label31.fontColor(), Color::of(Color::Role::UnusualMark));
    EXPECT_EQ(form().Label32.fontColor(), Color::black());
    paste(form().Edit4, "98100");
    EXPECT_EQ(form().Label31.fontColor(), Color::black());
    paste(form().Edit2, "21");
    EXPECT_EQ(form().Label19.fontColor(), Color::of(Color::Role::UnusualMark));
    paste(form().Edit2, "1");
    EXPECT_EQ(form().Label19.fontColor(), Color::black());
}

} // namespace
} // namespace pelorix::testing
