#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace pelorix {

// Where the user left each work window (the trade analysis, the journal) when it was last put
// away: its frame's top left corner and its client size, by the window's name, kept in the
// small file "windows.txt" of the data folder so that the next run opens it there. A file that
// is missing or cannot be read means no place is known (one that is no regular file is set
// aside as "windows-damaged.txt" when a place is next kept); one that cannot be written is not
// told: the windows then open beside the main window again.
// A place kept by an earlier run (frame's top left corner, client size) fitted to the window and
// the screen of today: no larger than `largest`, the most the window has to show (an older,
// wider design left a wider place), nor than the screen with the `frame` around it; moved onto
// the screen as little as that takes. What still fits stays as the user left it.
QRect fitted(const QRect& kept, const QSize& largest, const QRect& screen, const QMargins& frame);

class WindowPlaces {
public:
    explicit WindowPlaces(std::filesystem::path folder);

    // The place kept for the window, when one is, fitted to today (`fitted`).
    std::optional<QRect> placeOf(const std::string& window, const QRect& screen,
                                 const QSize& largest, const QMargins& frame) const;
    // Keeps the place and writes the file at once (a run may end by a kill).
    void keep(const std::string& window, const QRect& place);

    static constexpr const char* kFileName = "windows.txt";

private:
    // Read from the file the first time a work window opens or is put away: a start shows only
    // the main window.
    std::map<std::string, QRect>& places() const;

    std::filesystem::path file_;
    mutable std::optional<std::map<std::string, QRect>> places_;
    mutable bool unreadable_ = false;
};

} // namespace pelorix
