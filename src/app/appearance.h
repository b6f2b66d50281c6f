#pragma once

#include "base/controls.h"
#include "base/palette.h"
#include "settings/appearance_choice.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QMenu;
class QDBusPendingCallWatcher;
class QDBusVariant;

namespace pelorix {

class HandlerBoundary;

// The shade the program is painted in now: dark while the application's palette puts light text
// on a dark window, whoever made it so (the trader's choice or the desktop).
Shade shownShade();
// The colour of a role in the shade shown now. A field still missing its value takes the
// palette's own highlight, as the desktop's menus do.
QColor paintedColour(Color colour);
// The whole program's palette for the dark look, from the dark table.
QPalette darkPalette();

// The trader's choice of look and the desktop's: read at start, before the first window, and
// followed whenever either changes. The desktop's wish is the portal's "color-scheme", asked
// for once the first picture is on the screen; until it answers, or where there is no portal,
// the desktop's palette tells by its lightness.
class AppearanceControl : public QObject {
    Q_OBJECT
public:
    explicit AppearanceControl(std::filesystem::path dataFolder);
    // The choice, as three items of the settings menu, each run behind the program's handler
    // boundary (a choice that cannot be saved is told there); `repaint` paints every window again.
    void addMenu(QMenu& settingsMenu, HandlerBoundary& boundary, std::function<void()> repaint);
    // Asks the desktop portal for its colour scheme and listens for its changes. Called once the
    // first picture is on the screen: the start never waits for the session bus.
    void askPortal();

private slots:
    void portalAnswered(QDBusPendingCallWatcher* call);
    void portalSettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void choose(Appearance appearance);
    bool desktopIsDark() const;
    void apply();

    std::filesystem::path dataFolder_;
    Appearance choice_;
    QPalette desktopPalette_;
    QString desktopStyle_;
    std::optional<bool> portalDark_; // the portal's wish, once it has told one
    bool applied_ = false;
    std::function<void()> repaint_;
};

} // namespace pelorix
