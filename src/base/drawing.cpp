/*
 * Turns a Drawing into text for tests and printouts: the extent's two corners, then every zone,
 * every line (marked dashed or solid, with all its points) and every caption, each on a line of
 * its own.
 */
#include "base/drawing.h"

namespace pelorix {

namespace {

// Enough digits to check a picture, few enough to read it.
std::string number(Real value, char sep) {
    // Scaled by a million and back through whole, so no digits past the sixth decimal place reach
    // the text.
    return formatNumber(whole(value * 1e6L) / 1e6L, sep);
}

std::string point(const Drawing::Point& p, char sep) {
    return "(" + number(p.x, sep) + "; " + number(p.y, sep) + ")";
}

} // namespace

std::string Drawing::describe(char sep) const {
    std::string out = "extent " + point(low, sep) + " " + point(high, sep) + "\n";
    for (const Zone& z : zones)
        out += "zone " + z.fill.name() + " " + point(z.from, sep) + " " + point(z.to, sep) + "\n";
    for (const Line& l : lines) {
        out += std::string(l.dashed ? "dashed " : "line ") + l.ink.name();
        for (const Point& p : l.points)
            out += " " + point(p, sep);
        out += "\n";
    }
    for (const Caption& c : captions)
        out += "text " + point(c.at, sep) + " " + c.text + "\n";
    return out;
}

} // namespace pelorix
