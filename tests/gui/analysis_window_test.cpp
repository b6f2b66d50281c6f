/*
 * Tests TradeAnalysisWindow through the Qt widgets the Skin builds for it. stockTrade sizes a long
 * or short stock trade, planOf wraps it in a TradePlan, and plan.calculated hands that plan to the
 * window. paintedPixels counts the non-white pixels of a grabbed widget to tell whether a picture
 * was drawn. The tests check that the window is built only on first show and paints after each
 * calculation, and that typing a win rate updates the figures.
 */
#include "app/skin.h"
#include "gui_fixture.h"
#include "support/grouped_text.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

// A stock trade as the calculation sizes it: 1000 shares at 100, stop 95, target 115.
SizedTrade stockTrade(PositionSide side) {
    const bool isLong = side == PositionSide::Long;
    // For a short the stop and target mirror the long's around 100: stop 105, target 85.
    SizedTrade t(MarketTab::Stocks, side, 100000, 2, 100, isLong ? 95 : 105, isLong ? 115 : 85,
                 "руб.");
    t.unit = SizedPosition::shares(1, 100, 0);
    t.requested = t.positionOf(1000);
    return t;
}

TradePlan planOf(const SizedTrade& trade) {
    // Only the trade and the requested size are filled; the other members stay default.
    return {{}, trade, {}, {}, trade.requested.size};
}

// How many pixels of the widget's picture are not white.
int paintedPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    // The outermost ring of pixels is skipped, so a frame drawn at the widget's edge does not
    // count as painting.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

class AnalysisWindowTest : public ::testing::Test {
protected:
    GuiPrograms p;
    Skin skin{p.program};
    TradeAnalysisWindow& form = p.program.TradeAnalysis;

    QWidget& widget(const Control& control) {
        return *qobject_cast<QWidget*>(skin.binder(form).objectOf(control));
    }
};

TEST_F(AnalysisWindowTest, IsBuiltWhenFirstShownAndPaintsItsPictures) {
    // Start-up builds the main window only.
    EXPECT_EQ(skin.mainWindow().findChild<QWidget*>("TradeAnalysis"), nullptr);
    form.show();
    QWidget& ladder = widget(form.ladderPicture);
    EXPECT_STREQ(ladder.metaObject()->className(), "QFrame");
    EXPECT_EQ(paintedPixels(ladder), 0); // nothing to draw before a calculation
    EXPECT_NE(qobject_cast<QLabel*>(&widget(form.stateLabel))
                  ->text()
                  .toStdString()
                  .find("Анализа пока нет"),
              std::string::npos);

    // Each side must paint both pictures, since a short trade lays out its levels in the opposite
    // order.
    for (PositionSide side : {PositionSide::Long, PositionSide::Short}) {
        p.program.plan.calculated(planOf(stockTrade(side)));
        EXPECT_GT(paintedPixels(ladder), 1000);
        EXPECT_GT(paintedPixels(widget(form.fanPicture)), 500);
    }
}

TEST_F(AnalysisWindowTest, TypingAWinRateRecomputes) {
    p.program.plan.calculated(planOf(stockTrade(PositionSide::Long)));
    form.show();
    auto& winRate = *qobject_cast<QLineEdit*>(&widget(form.winRateEdit));
    QTest::keyClicks(&winRate, "50");
    EXPECT_EQ(form.winRateEdit.text(), "50");
    // The long trade has 1000 shares, winning 15 each (+15 000) or losing 5 each (−5 000). At a 50
    // % win rate that gives 0.5·15 000 − 0.5·5 000 = +5 000.
    EXPECT_NE(form.takenFigures.text().find(nbsp("при 50,00 % прибыльных: +5 000,00 руб.")),
              std::string::npos)
        << form.takenFigures.text();
}

} // namespace
} // namespace pelorix::testing
