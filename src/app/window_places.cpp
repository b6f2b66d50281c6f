/*
 * Keeps each window's place by name in a text file in the data folder. The file is read once, on
 * first use, into a map sorted by name. When a place is asked for, it is fitted to the current
 * screen. Every change rewrites the whole file. Each line holds a name, then x, y, width and
 * height. Reading stops at the first line that does not parse, and a place with zero or negative
 * size is dropped.
 */
#include "app/window_places.h"

#include "base/app_error.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <algorithm>
#include <sstream>

namespace pelorix {

WindowPlaces::WindowPlaces(std::filesystem::path folder) : file_(folder / kFileName) {}

// `places_` and `unreadable_` are mutable so that the const `placeOf` can trigger this one-time
// load.
std::map<std::string, QRect>& WindowPlaces::places() const {
    if (places_) return *places_;
    places_.emplace();
    const SmallFile found = readSmallFile(file_, kSettingsFileCap);
    // Remembered so that `keep` moves an unusable file aside before writing over it.
    unreadable_ = found.unusable();
    std::istringstream in(found.bytes);
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    while (in >> name >> x >> y >> width >> height)
        if (width > 0 && height > 0) (*places_)[name] = QRect(x, y, width, height);
    return *places_;
}

// The upper bound of `std::clamp` is raised to `first` when the framed size exceeds the room, so
// it never falls below the lower bound. Example: screen x 0, width 1920, framed width 820, kept x
// 1500 gives clamp(1500, 0, 1100) = 1100.
QRect fitted(const QRect& kept, const QSize& largest, const QRect& screen, const QMargins& frame) {
    const QSize size = kept.size().boundedTo(largest).boundedTo(screen.size().shrunkBy(frame));
    const QSize framed = size.grownBy(frame);
    const auto onScreen = [](int at, int first, int room, int length) {
        return std::clamp(at, first, std::max(first, first + room - length));
    };
    return {QPoint(onScreen(kept.x(), screen.x(), screen.width(), framed.width()),
                   onScreen(kept.y(), screen.y(), screen.height(), framed.height())),
            size};
}

std::optional<QRect> WindowPlaces::placeOf(const std::string& window, const QRect& screen,
                                           const QSize& largest, const QMargins& frame) const {
    const auto kept = places().find(window);
    if (kept == places().end()) return std::nullopt;
    return fitted(kept->second, largest, screen, frame);
}

void WindowPlaces::keep(const std::string& window, const QRect& place) {
    auto& places = this->places();
    // An unchanged place writes nothing.
    if (places[window] == place) return;
    places[window] = place;
    std::ostringstream out;
    // The map iterates in name order, so the file is always written sorted by name.
    for (const auto& [name, rect] : places)
        out << name << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' '
            << rect.height() << '\n';
    try {
        // A pipe, a device or a huge file in its place is put aside, never written through.
        if (unreadable_) setAsideDamaged(file_);
        // Cleared after a successful set-aside, so later writes in the same run go straight to the
        // file.
        unreadable_ = false;
    } catch (const AppError&) {
        // When setting aside fails, the file is left alone, but the new place stays in the map for
        // this run.
        return;
    }
    writeWholeFile(file_, out.str());
}

} // namespace pelorix
