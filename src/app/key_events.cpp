/*
 * Translates Qt key presses into what the model reads: typedCharacters gives the characters a
 * press types, and modelKey names the press as one of the model's keys. The two read the same
 * event independently, so one press can yield both. keyCodeFor goes back from a single typed
 * character to a Qt key code, and fromCodePoints turns characters into a QString.
 */
#include "app/key_events.h"

#include <QKeyEvent>

namespace pelorix {

namespace {

// Left out of typed text, so a press whose text carries it types nothing.
constexpr char32_t kDeleteCharacter = 0x7F;

} // namespace

// Backspace types kBackspace alone; Tab, Backtab and Delete type nothing and are left to modelKey.
std::u32string typedCharacters(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
        return std::u32string(1, kBackspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    const auto mods = event.modifiers();
    const int key = event.key();
    // Ctrl with a letter and without Alt types the matching control character, since Qt's letter
    // codes run in order: Ctrl+A gives 1, Ctrl+C gives 3, Ctrl+Z gives 26.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
    const QString text = event.text();
    std::u32string typed;
    for (const char32_t ch : text.toUcs4())
        if (ch != kDeleteCharacter) typed.push_back(ch);
    return typed;
}

std::optional<Key> modelKey(const QKeyEvent& event) {
    // The keypad flag is dropped, so the keypad's Enter and arrows match the same cases as the
    // main keys.
    const auto mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::CtrlEnter;
        case Qt::Key_S:
            return Key::CtrlS;
        case Qt::Key_A:
            return Key::CtrlA;
        case Qt::Key_Tab:
        case Qt::Key_PageDown:
            return Key::NextTab;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
            return Key::PreviousTab;
        default:
            break;
        }
    }
    // Ctrl+Shift+Tab goes back a tab whichever of the two tab codes Qt reports.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Tab))
        return Key::PreviousTab;
    if (mods == Qt::ShiftModifier && event.key() == Qt::Key_Up) return Key::ShiftUp;
    if (mods == Qt::ShiftModifier && event.key() == Qt::Key_Down) return Key::ShiftDown;
    // Any other modifiers fall through to the plain keys: Shift+Left still gives Left.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Insert:
        return Key::Insert;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Delete:
        // Tested on the raw modifiers, so Ctrl+Shift+Delete also gives CtrlDelete.
        return (event.modifiers() & Qt::ControlModifier) ? Key::CtrlDelete : Key::Delete;
    default:
        return std::nullopt;
    }
}

// Anything but exactly one character gives Key_unknown. For example, "a" maps to 0x41, which is
// Qt::Key_A, and "?" stays 0x3F, which is Qt::Key_Question.
int keyCodeFor(const std::u32string& characters) {
    if (characters.size() != 1) return Qt::Key_unknown;
    const char32_t ch = characters.front();
    if (ch == kBackspace) return Qt::Key_Backspace;
    // Printable ASCII shares its codes with Qt's keys; letters as their capitals.
    if (ch >= U'a' && ch <= U'z') return static_cast<int>(ch - U'a' + U'A');
    if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
    return Qt::Key_unknown;
}

QString fromCodePoints(const std::u32string& characters) {
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

} // namespace pelorix
