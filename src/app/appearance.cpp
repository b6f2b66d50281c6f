/*
 * Sets the program's look from the trader's saved choice (auto, light or dark) and, for auto, the
 * desktop's wish. That wish is read from the freedesktop portal over D-Bus when a session bus is
 * reachable, and otherwise from the palette found at start. apply either restores the desktop's
 * style and palette captured in the constructor, or switches to Fusion with the dark palette or
 * Fusion's standard one. askPortal is a separate call. addMenu hands in the repaint callback, and
 * its menu items lead through choose, which saves the choice and applies it.
 */
#include "app/appearance.h"

#include "base/handler_boundary.h"
#include "base/say.h"

#include <QActionGroup>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <utility>

namespace pelorix {

namespace {

QColor fromRgb(std::uint32_t rgb) {
    // Only the low 24 bits, the red, green and blue, are kept.
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

bool isDark(const QPalette& palette) {
    // A palette counts as dark when its window is darker than its text, as in light text on a dark
    // background.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

const char* const kPortalService = "org.freedesktop.portal.Desktop";
const char* const kPortalPath = "/org/freedesktop/portal/desktop";
const char* const kPortalSettings = "org.freedesktop.portal.Settings";
const char* const kAppearanceSpace = "org.freedesktop.appearance";
const char* const kColorScheme = "color-scheme";

// The portal's "color-scheme": 1 asks for dark, 2 for light, 0 (or anything else) has no wish.
std::optional<bool> darkWish(const QVariant& value) {
    QVariant inner = value;
    // A D-Bus answer may wrap the value in more than one QDBusVariant layer; these are peeled off
    // until a plain value is left.
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    if (!ok || (scheme != 1 && scheme != 2)) return std::nullopt;
    // For example, 2 gives false (light), while 0 or a non-number gives none.
    return scheme == 1;
}

} // namespace

Shade shownShade() {
    return isDark(QGuiApplication::palette()) ? Shade::Dark : Shade::Light;
}

QColor paintedColour(Color colour) {
    if (colour == Color::menuHighlight())
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return fromRgb(rgbOf(colour, shownShade()));
}

QPalette darkPalette() {
    const auto dark = [](Color::Role role) { return fromRgb(rgbOf(Color::of(role), Shade::Dark)); };
    using R = Color::Role;
    const QColor window = dark(R::Window), text = dark(R::Text), paper = dark(R::Paper);
    QPalette p(window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::ToolTipText, QPalette::HighlightedText, QPalette::BrightText})
        p.setColor(role, text);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, paper);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, paper);
    // In the dark palette the highlight uses the FieldMissing role colour, and placeholder and
    // disabled text use the LinkVisited one.
    p.setColor(QPalette::Highlight, dark(R::FieldMissing));
    p.setColor(QPalette::Link, dark(R::Curve));
    p.setColor(QPalette::LinkVisited, dark(R::Title));
    p.setColor(QPalette::PlaceholderText, dark(R::LinkVisited));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dark(R::LinkVisited));
    return p;
}

AppearanceControl::AppearanceControl(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), choice_(appearanceChoice(dataFolder_)),
      desktopPalette_(QGuiApplication::palette()), desktopStyle_(QApplication::style()->name()) {
    // If the desktop's own light look already fits the choice, this first apply changes nothing.
    apply();
}

void AppearanceControl::askPortal() {
    // Without a session bus to reach, asking would only start one.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/bus")))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The change signal is subscribed before the first read, so a later switch of the desktop's
    // scheme is heard as well.
    bus.connect(kPortalService, kPortalPath, kPortalSettings, "SettingChanged", this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, "Read");
    read << QString::fromLatin1(kAppearanceSpace) << QString::fromLatin1(kColorScheme);
    // The watcher is owned by this object and released in portalAnswered once the answer arrives.
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &AppearanceControl::portalAnswered);
}

void AppearanceControl::portalAnswered(QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<QVariant> reply = *call;
    call->deleteLater();
    // On an error portalDark_ is left as it was, so desktopIsDark keeps falling back to the
    // palette from start.
    if (reply.isError()) return;
    portalDark_ = darkWish(reply.value());
    // Only the auto choice follows the desktop; light or dark ignore the portal.
    if (choice_ == Appearance::Auto) apply();
}

void AppearanceControl::portalSettingChanged(const QString& space, const QString& key,
                                             const QDBusVariant& value) {
    // The signal reports every portal setting; only the appearance color-scheme one is acted on.
    if (space != QLatin1String(kAppearanceSpace) || key != QLatin1String(kColorScheme)) return;
    portalDark_ = darkWish(value.variant());
    if (choice_ == Appearance::Auto) apply();
}

bool AppearanceControl::desktopIsDark() const {
    // The portal's wish wins; without one (never asked, no answer yet, or no preference) the
    // palette captured at start decides.
    return portalDark_.value_or(isDark(desktopPalette_));
}

// Dark: Fusion with the dark palette, whatever the desktop's style (a style of its own may paint
// over the palette). Light on a dark desktop: Fusion's own light palette. Otherwise the desktop's
// style and palette, as they were at start.
void AppearanceControl::apply() {
    // For example, auto with the portal asking for dark gives dark true and desktopFits false, so
    // Fusion with the dark palette is set.
    const bool dark =
        choice_ == Appearance::Dark || (choice_ == Appearance::Auto && desktopIsDark());
    const bool desktopFits = !dark && !isDark(desktopPalette_);
    if (!applied_ && desktopFits) {
        applied_ = true;
        return; // nothing to change at start: the desktop's look is the light one
    }
    applied_ = true;
    if (desktopFits) {
        // The desktop's style is set again only when another one is in force, by the name captured
        // at start.
        if (QApplication::style()->name() != desktopStyle_) QApplication::setStyle(desktopStyle_);
        QApplication::setPalette(desktopPalette_);
    } else {
        // compare is nonzero when the names differ, so Fusion is created only when another style
        // is showing.
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive))
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    }
    // repaint_ is empty until addMenu sets it, so the apply run from the constructor repaints
    // nothing.
    if (repaint_) repaint_();
}

void AppearanceControl::addMenu(QMenu& settingsMenu, HandlerBoundary& boundary,
                                std::function<void()> repaint) {
    repaint_ = std::move(repaint);
    const std::array<std::pair<Appearance, std::string>, 3> items{{
        {Appearance::Auto, say("Appearance", "Как на рабочем столе")},
        {Appearance::Light, say("Appearance", "Светлое")},
        {Appearance::Dark, say("Appearance", "Тёмное")},
    }};
    settingsMenu.addSeparator();
    QMenu* menu = settingsMenu.addMenu(QString::fromStdString(say("Appearance", "Оформление")));
    // The group, owned by the submenu, keeps exactly one of the three items checked at a time.
    auto* group = new QActionGroup(menu);
    for (const auto& offered : items) {
        // A copy, not a structured binding: clang 14 lets no lambda capture one.
        const Appearance appearance = offered.first;
        QAction* item = menu->addAction(QString::fromStdString(offered.second));
        item->setCheckable(true);
        item->setChecked(appearance == choice_);
        group->addAction(item);
        // The enum is stored as an int so that the handler can find the item matching choice_
        // after the choice.
        item->setData(static_cast<int>(appearance));
        connect(item, &QAction::triggered, this, [this, &boundary, appearance, group] {
            boundary.dispatch([this, appearance] { choose(appearance); });
            // A choice that could not be saved leaves the one in force checked.
            for (QAction* a : group->actions())
                if (a->data().toInt() == static_cast<int>(choice_)) a->setChecked(true);
        });
    }
}

void AppearanceControl::choose(Appearance appearance) {
    // Picking the look already in force saves and reapplies nothing.
    if (appearance == choice_) return;
    // The save comes first: if it throws, choice_ and the look stay as they were.
    saveAppearanceChoice(dataFolder_, appearance);
    choice_ = appearance;
    apply();
}

} // namespace pelorix
