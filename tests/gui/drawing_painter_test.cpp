#include "app/appearance.h"
#include "app/drawing_painter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pelorix::testing {
namespace {

class Canvas : public QWidget {
public:
    Drawing drawing;
    bool everyPoint = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!everyPoint) return paintDrawing(*this, drawing);
        // Each point of the line, as the picture was painted before it kept four a column.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(189, 189, 189));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect area = rect().adjusted(4, 8, -4, -8);
        QPainterPath path;
        const Drawing::Line& line = drawing.lines.front();
        const double w = double(drawing.high.x - drawing.low.x);
        const double h = double(drawing.high.y - drawing.low.y);
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const auto& p = line.points[i];
            const QPointF at(area.left() + double(p.x - drawing.low.x) / w * area.width(),
                             area.bottom() - double(p.y - drawing.low.y) / h * area.height());
            i == 0 ? path.moveTo(at) : path.lineTo(at);
        }
        painter.setPen(QPen(paintedColour(line.ink), 2));
        painter.drawPath(path);
    }
};

// The inked rows of pixel column `x`: the highest and the lowest.
std::pair<int, int> inkedRows(const QImage& image, int x) {
    int top = image.height(), bottom = -1;
    for (int y = 8; y < image.height() - 8; ++y)
        if (qBlue(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 120)
            top = std::min(top, y), bottom = std::max(bottom, y);
    return {top, bottom};
}

Drawing curveOf(int points, int width) {
    Drawing d;
    Drawing::Line curve{{}, Color::of(Color::Role::Curve), false};
    for (int i = 0; i < points; ++i)
        curve.points.push_back(
            {Real(i), Real(std::sin(i * 6.0 * width / points) * 20 + (i * 7919 % 13) - 6)});
    d.low = {0, -30};
    d.high = {Real(points - 1), 30};
    d.lines.push_back(curve);
    return d;
}

// A line of a few points to a pixel column (every picture but the curve of a long journal) is
// painted through each of them, pixel for pixel as ever.
TEST(DrawingPainter, ALineOfFewPointsIsPaintedThroughEachOfThem) {
    Canvas canvas;
    canvas.resize(240, 120);
    canvas.drawing = curveOf(700, 240);
    const QImage painted = canvas.grab().toImage();
    canvas.everyPoint = true;
    EXPECT_TRUE(painted == canvas.grab().toImage());
}

// The equity curve of a long journal puts hundreds of trades in a pixel column; painted through
// four of them a column, it still reaches the highest and the lowest of each column.
TEST(DrawingPainter, ALineOfManyPointsKeepsTheHighsAndLowsOfEveryColumn) {
    Canvas canvas;
    canvas.resize(240, 120);
    canvas.drawing = curveOf(40000, 240);
    const QImage painted = canvas.grab().toImage();
    const QRect area = canvas.rect().adjusted(4, 8, -4, -8);
    std::vector<std::pair<double, double>> extremes(240, {1e9, -1e9});
    for (const auto& p : canvas.drawing.lines.front().points) {
        const int x = int(area.left() + double(p.x / canvas.drawing.high.x) * area.width());
        const double y = area.bottom() - double((p.y + 30) / 60) * area.height();
        extremes[x] = {std::min(extremes[x].first, y), std::max(extremes[x].second, y)};
    }
    for (int x = 6; x < painted.width() - 6; ++x) {
        const auto [top, bottom] = inkedRows(painted, x);
        EXPECT_NEAR(top, extremes[x].first, 2.5) << "column " << x;
        EXPECT_NEAR(bottom, extremes[x].second, 2.5) << "column " << x;
    }
}

int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            count += qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 110;
    return count;
}

// A caption with a long figure near the right edge is moved left, never cut: it shows as much
// ink as the same caption with all the room it needs.
TEST(DrawingPainter, ACaptionTooLongForItsRoomIsMovedLeftWhole) {
    const auto captioned = [](Real x) {
        Drawing d;
        d.low = {0, 0};
        d.high = {1, 1};
        d.captions.push_back(
            {{x, 0.5L}, "Цель 265 260 (вне масштаба) · +106 004 000,00 руб.", Color::loss()});
        return d;
    };
    Canvas roomy;
    roomy.resize(900, 40);
    roomy.drawing = captioned(0);
    Canvas narrow;
    narrow.resize(400, 40);
    narrow.drawing = captioned(0.8L);
    const int whole = redPixels(roomy.grab().toImage());
    ASSERT_GT(whole, 200);
    EXPECT_GT(redPixels(narrow.grab().toImage()), whole * 95 / 100);
}

} // namespace
} // namespace pelorix::testing
