#pragma once

#include "base/controls.h"
#include "base/seams.h"
#include "base/subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace pelorix {

// What a window made of a key pressed in it: nothing of its own (the focused control has it),
// taken, or a request to close the window, which the driver of the user's actions makes as the
// window manager's close does (through the window's close handler).
enum class KeyAnswer { Pass, Taken, Close };

// A window: its controls (members of the derived class, registered here by name), its caption
// and size, its visibility and focus, and the window-level handlers.
class Form {
public:
    Form(const Environment& env, std::string name, std::string caption, int width, int height);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }

    // A tool window serves the main window and stays with it; a work window (the trade analysis,
    // the journal) is one the trader works in beside the main window: a window of its own, which
    // the user may resize, its design scrolling where it no longer fits.
    enum class Role { Tool, Work };
    Role role() const { return role_; }

    const std::vector<Control*>& controls() const { return controls_; }
    // The control of that name, or nullptr.
    Control* find(const std::string& controlName) const;

    bool visible() const { return visible_; }
    // Show (and bring to the front) or hide the window.
    void show();
    void hide();
    // Bumped by every show(): the skin raises the window when it changes.
    int raiseCount() const { return raiseCount_; }

    // Focus moves run the Exit handler of the control that loses it, then the Enter handler of
    // the one that gets it.
    Control* focused() const { return focused_; }
    void setFocus(Control& control);
    // The focus moved by a key (Enter, an arrow, Tab): a field it lands on is wholly selected,
    // so that typing replaces the old value instead of adding to it.
    void moveFocus(Control& control);

    // A key pressed in the window with `focused` (none: the window itself) holding the focus.
    // The window answers first (FormKeyDown); then Ctrl+A selects a field's whole text, Enter
    // presses a focused button, and any other key goes to the control's key-down handler.
    KeyAnswer keyDown(Control* focused, Key key);

    // Window handlers: creation (once, after all windows exist), activation (each time the
    // window becomes the active one) and a request to close (false refuses it).
    virtual void FormCreate() {}
    virtual void FormActivate() {}
    virtual bool FormClose() { return true; }
    // The keys the window answers wherever the focus is; Escape closes a window (once a focused
    // grid has no typing of the user's left to take back).
    virtual KeyAnswer FormKeyDown(Key key);

    // The listener is called after the window's visibility, raise count or focus changes, for as
    // long as the subscription lasts; the skin repaints the window from the model then.
    Subscription subscribe(std::function<void()> listener) {
        return listeners_.subscribe(std::move(listener));
    }

    const Environment& env() const { return env_; }

protected:
    void setRole(Role role) { role_ = role; }

private:
    friend class Control;
    // Called by each control of the window as it is constructed.
    void enrol(Control& control) { controls_.push_back(&control); }

    void changed() const;

    const Environment& env_;
    std::string name_;
    std::string caption_;
    int width_;
    int height_;
    Role role_ = Role::Tool;
    bool visible_ = false;
    int raiseCount_ = 0;
    Control* focused_ = nullptr;
    std::vector<Control*> controls_;
    Listeners<> listeners_;
};

} // namespace pelorix
