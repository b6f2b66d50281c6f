#pragma once

#include "base/controls.h"
#include "base/numbers.h"

#include <string>
#include <vector>

namespace pelorix {

// A picture as plain geometry in the model's own units (prices, trade numbers, money): zones,
// lines and captions inside an extent. The skin maps the extent onto its widget, y growing
// upward, and paints; tests and the scenario runner print it.
struct Drawing {
    struct Point {
        Real x = 0;
        Real y = 0;
    };
    struct Zone {
        Point from; // one corner
        Point to;   // the opposite corner
        Color fill;
    };
    struct Line {
        std::vector<Point> points;
        Color ink;
        bool dashed = false;
    };
    // A text whose left end sits at the point, centred on it vertically.
    struct Caption {
        Point at;
        std::string text;
        Color ink;
    };

    Point low;  // the lower left corner of the extent
    Point high; // the upper right corner
    std::vector<Zone> zones;
    std::vector<Line> lines;
    std::vector<Caption> captions;

    bool empty() const { return zones.empty() && lines.empty() && captions.empty(); }
    // One element a line, in the order painted, numbers as `sep` formats them.
    std::string describe(char sep) const;
};

// A control that shows a drawing.
class Picture : public Control {
public:
    Picture(Form* owner, std::string name)
        : Control(owner, ControlKind::Picture, std::move(name)) {}
    const Drawing& drawing() const { return drawing_; }
    void setDrawing(Drawing drawing) {
        drawing_ = std::move(drawing);
        changed();
    }

private:
    Drawing drawing_;
};

} // namespace pelorix
