#include "app/drawing_painter.h"

#include "app/appearance.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelorix {

namespace {

QColor colourOf(const Color& c) {
    return paintedColour(c);
}

// Maps the drawing's units onto the widget's pixels.
class Scale {
public:
    Scale(const Drawing& d, const QRect& area) : d_(d), area_(area) {}
    QPointF operator()(const Drawing::Point& p) const {
        const double w = static_cast<double>(d_.high.x - d_.low.x);
        const double h = static_cast<double>(d_.high.y - d_.low.y);
        const double x = w > 0 ? static_cast<double>(p.x - d_.low.x) / w : 0;
        const double y = h > 0 ? static_cast<double>(p.y - d_.low.y) / h : 0;
        return {area_.left() + x * area_.width(), area_.bottom() - y * area_.height()};
    }

private:
    const Drawing& d_;
    QRect area_;
};

// The points of a line as the pixels can show them. A pixel column of more than four points
// (the equity curve of a long journal puts hundreds there) is painted through its first, lowest,
// highest and last one: the curve reaches the same heights in each column, and the painter is
// spared tens of thousands of segments nobody could tell apart. Any other line is painted
// through each of its points, as ever.
std::vector<QPointF> visiblePoints(const Scale& at, const Drawing::Line& line) {
    constexpr std::size_t kPointsPerColumn = 4;
    const auto byHeight = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    std::vector<QPointF> shown;
    shown.reserve(std::min<std::size_t>(line.points.size(), 4096));
    std::size_t runStart = 0; // where the points of the current pixel column begin in `shown`
    for (const Drawing::Point& point : line.points) {
        const QPointF p = at(point);
        if (!shown.empty() && std::floor(p.x()) != std::floor(shown[runStart].x()))
            runStart = shown.size();
        shown.push_back(p);
        if (shown.size() - runStart <= kPointsPerColumn) continue;
        const auto first = shown.begin() + static_cast<std::ptrdiff_t>(runStart);
        const auto [low, high] = std::minmax_element(first + 1, shown.end(), byHeight);
        auto kept = first + 1;
        for (auto it = first + 1; it != shown.end(); ++it)
            if (it == low || it == high || it + 1 == shown.end()) *kept++ = *it;
        shown.erase(kept, shown.end());
    }
    return shown;
}

void paintLine(QPainter& painter, const Scale& at, const Drawing::Line& line) {
    QPen pen(colourOf(line.ink), line.dashed ? 1 : 2);
    if (line.dashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    const std::vector<QPointF> points = visiblePoints(at, line);
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            path.moveTo(points[i]);
        else
            path.lineTo(points[i]);
    }
    painter.drawPath(path);
}

// Captions at nearly the same height are moved apart, keeping their order, so that none hides
// another; a thin leader joins a moved one to its point. A caption too long for the room right
// of its point is moved left until it ends inside the picture, on the paper so that it stays
// readable over the lines: a figure is never cut.
void paintCaptions(QPainter& painter, const Scale& at, const Drawing& drawing,
                   const QWidget& widget) {
    const double height = painter.fontMetrics().height();
    std::vector<std::pair<QPointF, const Drawing::Caption*>> placed;
    for (const Drawing::Caption& c : drawing.captions)
        placed.push_back({at(c.at), &c});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
    std::vector<double> ys;
    for (const auto& [point, caption] : placed)
        ys.push_back(std::max(point.y(), ys.empty() ? height / 2 : ys.back() + height));
    // Pushed below the picture: move the stack up again.
    for (std::size_t i = ys.size(); i-- > 0;) {
        const double limit = i + 1 < ys.size() ? ys[i + 1] - height : widget.height() - height / 2;
        ys[i] = std::min(ys[i], limit);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& [point, caption] = placed[i];
        const QString text = QString::fromStdString(caption->text);
        const double width = painter.fontMetrics().horizontalAdvance(text);
        const double left = std::max(2.0, std::min(point.x() + 8, widget.width() - width - 4));
        const QRectF box(left, ys[i] - height / 2, width + 2, height);
        if (left < point.x() + 8)
            painter.fillRect(box, colourOf(Color::of(Color::Role::PicturePaper)));
        painter.setPen(colourOf(caption->ink));
        // A leader would cross a caption moved left over its own point.
        if (std::abs(ys[i] - point.y()) > 1 && left >= point.x() + 8)
            painter.drawLine(point, QPointF(point.x() + 6, ys[i]));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

} // namespace

void paintDrawing(QWidget& widget, const Drawing& drawing) {
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), colourOf(Color::of(Color::Role::PicturePaper)));
    painter.setPen(colourOf(Color::of(Color::Role::PictureFrame)));
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
    if (drawing.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const Scale at(drawing, widget.rect().adjusted(4, 8, -4, -8));
    for (const Drawing::Zone& z : drawing.zones)
        painter.fillRect(QRectF(at(z.from), at(z.to)).normalized(), colourOf(z.fill));
    for (const Drawing::Line& l : drawing.lines)
        paintLine(painter, at, l);
    paintCaptions(painter, at, drawing, widget);
}

} // namespace pelorix
