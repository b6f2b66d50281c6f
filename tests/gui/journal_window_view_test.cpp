/*
 * Shows the journal window over three saved plans and checks its grid: the columns, the default
 * order by date, re-sorting by a clicked title, colours and alignment of results, width beside the
 * main window, and that no cell can be edited. The fixture fills the program's journal and opens
 * the window through the program's dispatch. It then finds the grid's QTableView through the
 * skin's binder. The column() helper reads a column's displayed text in the grid's current row
 * order.
 */
#include "app/skin.h"
#include "gui_fixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

// Builds a stocks long plan with a stop 5 below the entry, a target 10 above, size 10, risk 50 and
// value per price 10. With an exit price, the plan is closed: its exit date is the date part of
// savedAt (the first 10 characters), and its money and R come from resultAt.
JournalEntry plan(std::string savedAt, Real entry, std::optional<Real> exit) {
    JournalEntry e;
    e.savedAt = std::move(savedAt);
    e.market = MarketTab::Stocks;
    e.side = PositionSide::Long;
    e.entry = entry;
    e.stop = entry - 5;
    e.target = entry + 10;
    e.takenSize = 10;
    e.riskMoney = 50;
    e.currency = "руб.";
    e.valuePerPrice = 10;
    if (exit) {
        const TradeResult r = resultAt(e, *exit);
        e.exitPrice = exit;
        e.exitDate = e.savedAt.substr(0, 10);
        e.resultMoney = r.money;
        e.resultR = r.r;
    }
    return e;
}

// The journal window shown over three plans, two of them closed.
class JournalWindowView : public ::testing::Test {
protected:
    JournalWindowView() {
        // By date, newest first, the rows are 03-04 (open, entry 150), 03-03 (200 → 195, a loss)
        // and 03-02 (100 → 110, a gain).
        std::vector<JournalEntry> entries{plan("2026-03-02 10:00:00", 100, 110),
                                          plan("2026-03-03 10:00:00", 200, 195),
                                          plan("2026-03-04 10:00:00", 150, std::nullopt)};
        p.program.journal.addAll(entries);
        p.program.dispatch([this] { form.open(); });
    }

    // Reads the display text of column c row by row, in the order the model shows now, so a sort
    // changes what it returns.
    QStringList column(int c) const {
        QStringList cells;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            cells << view.model()->index(row, c).data().toString();
        return cells;
    }

    GuiPrograms p;
    JournalWindow& form = p.program.Journal;
    Skin skin{p.program};
    // The binder is found through skin, which is declared above this member and so already built
    // when this line runs.
    QTableView& view = *qobject_cast<QTableView*>(skin.binder(form).objectOf(form.entriesGrid));
};

TEST_F(JournalWindowView, TheGridShowsTheJournalAndSortsByAClickedTitle) {
    // The tester checks the model's consistency for as long as it lives, and with Fatal it stops
    // the test on a broken rule.
    QAbstractItemModelTester checker(view.model(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The state, the tags, then the two excursions last.
    EXPECT_EQ(view.model()->columnCount(), 20);
    EXPECT_EQ(column(0), (QStringList{"04.03.2026 10:00", "03.03.2026 10:00", "02.03.2026 10:00"}));
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "Дата ▼");

    QHeaderView& header = *view.horizontalHeader();
    // Clicking 5 px inside the start of section 4 hits the Вход title. That sorts by entry
    // ascending and moves the arrow off Дата.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(4) + 5, header.height() / 2));
    EXPECT_EQ(column(4), (QStringList{"100", "150", "200"}));
    EXPECT_EQ(view.model()->headerData(4, Qt::Horizontal).toString(), "Вход ▲");
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "Дата");

    // The equity curve of the two closed trades is painted.
    const QImage curve =
        qobject_cast<QWidget*>(skin.binder(form).objectOf(form.equityPicture))->grab().toImage();
    int inked = 0;
    // Skipping a 1-px border keeps a frame from counting as ink. More than 200 non-white pixels
    // means the curve was painted.
    for (int y = 1; y < curve.height() - 1; ++y)
        for (int x = 1; x < curve.width() - 1; ++x)
            inked += curve.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 200);
}

// Beside the main window on a 1280-px screen the journal gets what is left of the width; the
// trade's result and its R are in that part of the grid, figures right-aligned, a loss red.
TEST_F(JournalWindowView, TheResultAndItsRAreSeenBesideTheMainWindowAt1280) {
    constexpr int kResultMoney = 7, kResultR = 8;
    constexpr int kMainWindowWidth = 372, kFrames = 24;
    QHeaderView& header = *view.horizontalHeader();
    EXPECT_EQ(header.model()->headerData(kResultR, Qt::Horizontal).toString(), "Результат, R");
    const int rightEdge =
        header
            .mapTo(
                view.window(),
                QPoint(header.sectionViewportPosition(kResultR) + header.sectionSize(kResultR), 0))
            .x();
    // The R column's right edge must be within 1280 − 372 − 24 = 884 px of the window's left edge.
    EXPECT_LE(rightEdge, 1280 - kMainWindowWidth - kFrames);

    const QModelIndex loss = view.model()->index(1, kResultMoney); // 200 → 195: −50
    EXPECT_EQ(loss.data().toString(), "-50,00");
    EXPECT_EQ(loss.data(Qt::ForegroundRole).value<QColor>(), QColor(198, 40, 40));
    EXPECT_EQ(view.model()->index(2, kResultR).data(Qt::ForegroundRole).value<QColor>(),
              QColor(46, 125, 50));
    // Row 0 is the open plan, which has no result, so it gets no colour.
    EXPECT_EQ(view.model()->index(0, kResultR).data(Qt::ForegroundRole), QVariant()); // open
    EXPECT_EQ(loss.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(view.model()->index(1, 1).data(Qt::TextAlignmentRole), QVariant()); // the market
}

TEST_F(JournalWindowView, NoCellOfTheGridCanBeEdited) {
    const QModelIndex cell = view.model()->index(0, 4);
    EXPECT_FALSE(view.model()->flags(cell) & Qt::ItemIsEditable);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    view.setCurrentIndex(cell);
    QTest::keyClicks(&view, "999");
    QTest::keyClick(&view, Qt::Key_Insert);
    QTest::keyClick(&view, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(view.findChildren<QLineEdit*>().size(), 0); // no cell editor opened
    // After the keys, column 4 is still in the default date order, 150, 200, 100: nothing was
    // typed in, inserted or deleted.
    EXPECT_EQ(column(4), (QStringList{"150", "200", "100"}));
    EXPECT_EQ(p.dialogs.boxes, std::vector<std::string>{});
    EXPECT_EQ(p.program.journal.entries().size(), 3u);
}

} // namespace
} // namespace pelorix::testing
