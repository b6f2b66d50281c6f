#include "app/drawing_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace pelorix {

namespace {

QColor colourOf(const Color& c) {
    return QColor::fromRgb(static_cast<QRgb>(c.rgb & 0xFFFFFF));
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

} // namespace

void paintDrawing(QWidget& widget, const Drawing& drawing) {
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::white);
    painter.setPen(QColor(189, 189, 189));
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
    if (drawing.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const Scale at(drawing, widget.rect().adjusted(4, 8, -4, -8));

    for (const Drawing::Zone& z : drawing.zones)
        painter.fillRect(QRectF(at(z.from), at(z.to)).normalized(), colourOf(z.fill));
    for (const Drawing::Line& l : drawing.lines) {
        QPen pen(colourOf(l.ink), l.dashed ? 1 : 2);
        if (l.dashed) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        QPainterPath path;
        for (std::size_t i = 0; i < l.points.size(); ++i) {
            const QPointF p = at(l.points[i]);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.drawPath(path);
    }
    const int height = painter.fontMetrics().height();
    for (const Drawing::Caption& c : drawing.captions) {
        const QPointF p = at(c.at);
        painter.setPen(colourOf(c.ink));
        painter.drawText(QRectF(p.x(), p.y() - height / 2.0, widget.width() - p.x(), height),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(c.text));
    }
}

} // namespace pelorix
