/*
 * Replays user actions on window models by sending each step through the HandlerBoundary, in the
 * order the desktop uses. Most actions first call focus, which is itself dispatched, so focus
 * handlers run before the action's own handler. key reads the form's answer and closes the form
 * through the boundary when it asks to close.
 */
#include "base/user_actions.h"

#include "base/text.h"

namespace pelorix {

void UserActions::focus(Form& form, Control& control) {
    boundary_.dispatch([&] { form.setFocus(control); });
}

void UserActions::type(Form& form, TextControl& control, const std::string& text) {
    focus(form, control);
    // Each character is dispatched on its own, copied into its lambda, so typing runs the key
    // filter once per code point, not once per string.
    for (const char32_t ch : decodeUtf8(text))
        boundary_.dispatch([&control, ch] { control.typeChar(ch); });
}

void UserActions::paste(TextControl& control, const std::string& text) {
    boundary_.dispatch([&] { control.paste(text); });
}

void UserActions::selectText(Form& form, TextControl& control, std::size_t start,
                             std::size_t length) {
    focus(form, control);
    boundary_.dispatch([&] { control.select(start, length); });
}

void UserActions::select(Form& form, TextControl& control, const std::string& item) {
    focus(form, control);
    boundary_.dispatch([&] { control.setText(item); });
}

void UserActions::key(Form& form, Control& control, Key key) {
    focus(form, control);
    KeyAnswer answer = KeyAnswer::Pass;
    // answer stays Pass unless keyDown returns, so a key whose handler throws never closes the
    // form.
    boundary_.dispatch([&] { answer = form.keyDown(&control, key); });
    if (answer == KeyAnswer::Close) boundary_.close(form);
}

void UserActions::click(Form& form, Control& control) {
    // Kinds outside takesFocus are clicked without moving the focus, and a control with no onClick
    // gets only the focus.
    if (takesFocus(control.kind())) focus(form, control);
    if (control.onClick) boundary_.dispatch(control.onClick);
}

void UserActions::chooseRow(Form& form, Grid& grid, int row) {
    focus(form, grid);
    boundary_.dispatch([&] { grid.chooseRow(row); });
}

void UserActions::typeCell(Form& form, Grid& grid, std::size_t column, const std::string& text) {
    focus(form, grid);
    // currentRow is read inside the dispatched step, after focusing, so the cell is on whichever
    // line is current at that moment.
    boundary_.dispatch([&] { grid.typeCell(grid.currentRow(), column, text); });
}

void UserActions::clickColumn(Form& form, Grid& grid, std::size_t column) {
    focus(form, grid);
    boundary_.dispatch([&] { grid.clickColumn(column); });
}

void UserActions::chooseTab(TabControl& tabs, int index) {
    boundary_.dispatch([&] { tabs.chooseTab(index); });
}

bool UserActions::takesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox ||
           kind == ControlKind::Button || kind == ControlKind::RadioButton ||
           kind == ControlKind::Grid;
}

} // namespace pelorix
