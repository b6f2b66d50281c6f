/*
 * Holds a window's state and routes focus and keys: visibility, raise count and focus changes
 * notify the subscribers, focus moves run the old control's Exit and the new one's Enter handler,
 * and keyDown lets the window answer a key first.
 */
#include "base/form.h"

#include "base/grid.h"

namespace pelorix {

Form::Form(const Environment& env, std::string name, std::string caption, int width, int height)
    : env_(env), name_(std::move(name)), caption_(std::move(caption)), width_(width),
      height_(height) {}

Control* Form::find(const std::string& controlName) const {
    for (Control* c : controls_)
        if (c->name() == controlName) return c;
    return nullptr;
}

void Form::show() {
    visible_ = true;
    // Counted even when the window is already visible, so showing it again still raises it.
    ++raiseCount_;
    changed();
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    changed();
}

void Form::setFocus(Control& control) {
    if (focused_ == &control) return;
    Control* old = focused_;
    focused_ = &control;
    changed();
    if (old && old->onExit) old->onExit();
    // The Exit handler may have moved the focus elsewhere; then this control's Enter handler is
    // not run.
    if (focused_ == &control && control.onEnter) control.onEnter();
}

void Form::moveFocus(Control& control) {
    setFocus(control);
    // Selected after the Enter handler, which may have emptied the field ("0" makes way).
    if (auto* text = dynamic_cast<TextControl*>(&control); text && focused_ == &control)
        text->selectAll();
}

KeyAnswer Form::FormKeyDown(Key key) {
    return key == Key::Escape ? KeyAnswer::Close : KeyAnswer::Pass;
}

namespace {

// Escape in a grid with typing of the user's still pending takes that typing back first.
bool takesBackTyping(const Control* focused, Key key) {
    const auto* grid = dynamic_cast<const Grid*>(focused);
    return key == Key::Escape && grid && grid->table() && grid->table()->editPending();
}

} // namespace

KeyAnswer Form::keyDown(Control* focused, Key key) {
    // Escape over a grid with pending typing skips the window's own answer, so it reaches the
    // grid's key handler instead of closing the window.
    const KeyAnswer answer = takesBackTyping(focused, key) ? KeyAnswer::Pass : FormKeyDown(key);
    if (answer != KeyAnswer::Pass || !focused) return answer;
    if (key == Key::CtrlA) {
        auto* text = dynamic_cast<TextControl*>(focused);
        if (!text) return KeyAnswer::Pass;
        text->selectAll();
        return KeyAnswer::Taken;
    }
    if (key == Key::Enter && focused->kind() == ControlKind::Button) {
        // Enter on a button is taken even when the button is disabled or has no click handler.
        if (focused->enabled() && focused->onClick) focused->onClick();
        return KeyAnswer::Taken;
    }
    // The control's handler runs, yet the answer stays Pass.
    if (focused->onKeyDown) focused->onKeyDown(key);
    return KeyAnswer::Pass;
}

void Form::changed() const {
    listeners_.notify();
}

} // namespace pelorix
