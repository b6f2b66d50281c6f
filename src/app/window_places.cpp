#include "app/window_places.h"

#include "settings/atomic_file.h"

#include <fstream>
#include <sstream>

namespace pelorix {

WindowPlaces::WindowPlaces(std::filesystem::path folder) : file_(folder / kFileName) {}

std::map<std::string, QRect>& WindowPlaces::places() const {
    if (places_) return *places_;
    places_.emplace();
    std::ifstream in(file_);
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    while (in >> name >> x >> y >> width >> height)
        if (width > 0 && height > 0) (*places_)[name] = QRect(x, y, width, height);
    return *places_;
}

std::optional<QRect> WindowPlaces::placeOf(const std::string& window, const QRect& screen) const {
    const auto kept = places().find(window);
    if (kept == places().end() || !screen.contains(kept->second)) return std::nullopt;
    return kept->second;
}

void WindowPlaces::keep(const std::string& window, const QRect& place) {
    auto& places = this->places();
    if (places[window] == place) return;
    places[window] = place;
    std::ostringstream out;
    for (const auto& [name, rect] : places)
        out << name << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' '
            << rect.height() << '\n';
    writeWholeFile(file_, out.str());
}

} // namespace pelorix
