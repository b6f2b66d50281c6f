#pragma once

#include "base/app_error.h"
#include "base/handler.h"
#include "base/subscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

class Form;

// Colours are roles: what a colour means (a gain, a field still missing its value, a picture's
// loss zone), never which colour it is. The skin paints each role from a light or a dark palette
// (base/palette.h); the scenario runner prints it by the name scenarios have always known it by.
struct Color {
    enum class Role {
        // What a field or a grid cell stands on: plain, still missing its value, too high.
        Paper,
        FieldMissing,
        FieldTooHigh,
        // What a window's labels stand on.
        Window,
        // Inks of text.
        Text,
        Warning,
        Gain,
        Loss,
        UnusualMark,
        RequiredMark,
        Title,
        Note,
        LinkHover,
        LinkVisited,
        QuietText,
        ReadOnlyFigure,
        // The pictures: their paper and frame, the lines and the zones between them.
        PicturePaper,
        PictureFrame,
        EntryLine,
        GuideLine,
        ZeroLine,
        Curve,
        FanOuter,
        FanInner,
        LossZone,
        ProfitZone,
    };
    static constexpr std::size_t kRoles = static_cast<std::size_t>(Role::ProfitZone) + 1;

    Role role = Role::Paper;

    static constexpr Color of(Role r) { return Color{r}; }
    static constexpr Color white() { return of(Role::Paper); }
    // A risk above what the trader calls calm.
    static constexpr Color red() { return of(Role::FieldTooHigh); }
    // A field without its value yet: the desktop's colour for highlighted menu items.
    static constexpr Color menuHighlight() { return of(Role::FieldMissing); }
    // The ink of ordinary text, and of a note that asks the trader to look again.
    static constexpr Color black() { return of(Role::Text); }
    static constexpr Color warning() { return of(Role::Warning); }
    // A result the trader reads at a glance.
    static constexpr Color gain() { return of(Role::Gain); }
    static constexpr Color loss() { return of(Role::Loss); }
    bool operator==(const Color&) const = default;
    // The name scenarios print: "white", "red", "menuhighlight" or "#RRGGBB".
    std::string name() const;
};

// The keys the windows answer. Ctrl+Enter, Ctrl+S and Ctrl+A are window or field commands,
// never typed characters. Shift+Up, Shift+Down, Page Up and Page Down move a price by ten and a
// hundred price steps.
enum class Key {
    Enter,
    Left,
    Right,
    Up,
    Down,
    ShiftUp,
    ShiftDown,
    PageUp,
    PageDown,
    Insert,
    CtrlDelete,
    Escape,
    Delete,
    CtrlEnter,
    CtrlS,
    CtrlA,
    // Ctrl+Tab or Ctrl+Page Down, and Ctrl+Shift+Tab or Ctrl+Page Up: the next or previous tab.
    NextTab,
    PreviousTab
};

enum class ControlKind {
    Edit,
    Label,
    ComboBox,
    TabControl,
    RadioButton,
    Button,
    GroupBox,
    Image,
    MenuItem,
    Grid,
    Navigator,
    Picture,
    Slot
};

constexpr char32_t kBackspace = 8;

// What every control holds that the behaviour talks about, plus the handler slots its window
// fills in, each once. The skin subscribes to the control's changes and repaints from the model.
// A control declared in a window names that window as its owner and joins its control list when
// constructed, so the list always holds exactly the window's members, in declaration order.
// A control without an owner belongs to no window.
class Control {
public:
    Control(Form* owner, ControlKind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    Color color() const { return color_; }
    void setColor(Color c);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color c);

    // The listener is called after any property changes, for as long as the subscription lasts.
    Subscription subscribe(std::function<void()> listener) {
        return listeners_.subscribe(std::move(listener));
    }

    Handler<void()> onClick;
    Handler<void()> onEnter;
    Handler<void()> onExit;
    Handler<void(Key)> onKeyDown;
    Handler<void()> onMouseMove;
    Handler<void()> onMouseLeave;

protected:
    void changed() const;

private:
    ControlKind kind_;
    std::string name_;
    bool visible_ = true;
    bool enabled_ = true;
    Color color_ = Color::white();
    Color fontColor_ = Color::black();
    Listeners<> listeners_;
};

// A control with a text. Writing a text that differs from the current one tells the change's
// subscribers (a field link) and then runs the window's change handler, at once — typed, pasted
// or written by the program alike; the same text runs nothing.
class TextControl : public Control {
public:
    TextControl(Form* owner, ControlKind kind, std::string name, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    // The key filter: gets each typed character first and may replace or refuse it.
    Handler<bool(char32_t&)> onKeyPress;
    Handler<void()> onChange;
    Subscription subscribeChange(std::function<void()> listener) {
        return changeListeners_.subscribe(std::move(listener));
    }

    // What a paste or any other edit that is no typed key makes of the text `before` that it
    // would turn into `after`; nothing keeps the text as it is. Without one the edit is taken as
    // it is.
    Handler<std::optional<std::string>(const std::string& before, const std::string& after)>
        pasteRule;

    // The character as the key filter lets it through, or nothing when refused.
    std::optional<char32_t> filterKey(char32_t ch) const;
    // A character typed over the selection, or at the end of the text when nothing is selected:
    // filtered, then applied (backspace removes the selection or the last character).
    void typeChar(char32_t ch);
    // A text the user pastes in place of the whole text: through the paste rule.
    void paste(const std::string& text);
    // The text an edit of the user's leaves, whatever it was (a paste, a drop, a cut), as the
    // skin sees it: through the paste rule, which keeps what the edit did not touch.
    void edit(const std::string& after);

    // The characters the user has selected, counted in code points; the skin tells the model
    // before a typed key is filtered. Any change of the text ends the selection.
    void select(std::size_t start, std::size_t length);
    // Typing replaces the whole text from here on (Ctrl+A, or a field reached by a key).
    void selectAll();
    std::size_t selectionStart() const { return selectionStart_; }
    std::size_t selectionLength() const { return selectionLength_; }
    std::string textOutsideSelection() const;

private:
    std::string text_;
    std::size_t selectionStart_ = 0;
    std::size_t selectionLength_ = 0;
    Listeners<> changeListeners_;
};

class Edit : public TextControl {
public:
    Edit(Form* owner, std::string name, std::string text = {})
        : TextControl(owner, ControlKind::Edit, std::move(name), std::move(text)) {}
};

class Label : public TextControl {
public:
    Label(Form* owner, std::string name, std::string text = {})
        : TextControl(owner, ControlKind::Label, std::move(name), std::move(text)) {}
};

// A window's status line: what the last action taken in the window achieved, shown until the
// next one there. A success is told here, not in a box, so that it costs the trader no key press
// and the focus stays where he works.
class StatusLine : public Label {
public:
    explicit StatusLine(Form* owner) : Label(owner, "statusLine") {}
    // Runs one of the window's actions and shows its report (empty when it was cancelled). The
    // line is emptied first, so that a refusal never stands beside an earlier success. An action
    // that ends without a box, because the user has been told why already, says so here.
    void run(const std::function<std::string()>& action) {
        setText({});
        try {
            setText(action());
        } catch (const Declined& declined) {
            setText(declined.message());
            throw;
        }
    }
};

class ComboBox : public TextControl {
public:
    ComboBox(Form* owner, std::string name, std::string text = {},
             std::vector<std::string> items = {});
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(const std::string& item);
    void clearItems();

private:
    std::vector<std::string> items_;
};

// A tab strip without pages. Setting the index from code runs nothing; only the user's choice
// tells the change's subscribers and runs the window's change handler.
class TabControl : public Control {
public:
    TabControl(Form* owner, std::string name, std::vector<std::string> tabs);
    const std::vector<std::string>& tabs() const { return tabs_; }
    int tabIndex() const { return index_; }
    void setTabIndex(int index);
    void chooseTab(int index);
    Handler<void()> onChange;
    Subscription subscribeChange(std::function<void()> listener) {
        return changeListeners_.subscribe(std::move(listener));
    }

private:
    std::vector<std::string> tabs_;
    int index_ = 0;
    Listeners<> changeListeners_;
};

class RadioButton : public TextControl {
public:
    RadioButton(Form* owner, std::string name, std::string caption, bool checked = false)
        : TextControl(owner, ControlKind::RadioButton, std::move(name), std::move(caption)),
          checked_(checked) {}
    bool checked() const { return checked_; }
    void setChecked(bool c);

private:
    bool checked_;
};

class Button : public TextControl {
public:
    Button(Form* owner, std::string name, std::string caption)
        : TextControl(owner, ControlKind::Button, std::move(name), std::move(caption)) {}
};

class GroupBox : public TextControl {
public:
    GroupBox(Form* owner, std::string name, std::string caption = {})
        : TextControl(owner, ControlKind::GroupBox, std::move(name), std::move(caption)) {}
};

class MenuItem : public TextControl {
public:
    MenuItem(Form* owner, std::string name, std::string caption)
        : TextControl(owner, ControlKind::MenuItem, std::move(name), std::move(caption)) {}
    // An item that switches a setting on and off shows a check mark while it is on; an item
    // becomes such a switch the first time it is given a state.
    bool checkable() const { return checkable_; }
    bool checked() const { return checked_; }
    void setChecked(bool c);

private:
    bool checkable_ = false;
    bool checked_ = false;
};

// A hidden text box that only holds a value (the settings slots); it has no widget.
class Slot : public TextControl {
public:
    Slot(Form* owner, std::string name) : TextControl(owner, ControlKind::Slot, std::move(name)) {
        setVisible(false);
    }
};

class Image : public Control {
public:
    Image(Form* owner, std::string name) : Control(owner, ControlKind::Image, std::move(name)) {}
    // Full path of the picture file shown; empty when none is loaded.
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& path);

private:
    std::string picture_;
};

// A control the behaviour never talks to beyond its visibility (the hidden navigator).
class Placeholder : public Control {
public:
    Placeholder(Form* owner, ControlKind kind, std::string name)
        : Control(owner, kind, std::move(name)) {}
};

} // namespace pelorix
