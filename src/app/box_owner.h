#pragma once

#include <QWidget>

namespace pelorix {

// A message box belongs to the window whose handler raised it: when the box closes, that window
// gets the focus back. The window manager may first hand the focus to another window of the
// program (openbox gives it to the main window); that activation is the window manager's, not the
// user's return, so it runs no activation handler and sends the focus on to the box's window.
// The mark lives on the owner window itself; the first activation of another window takes it
// down, and so does the end of the short time the window manager takes to answer.

// The window the user is working in, over which a box opens; nullptr when there is none.
QWidget* boxOwner();
// The box over `owner` has closed: bring the owner back to the front with the focus.
void returnFocusAfterBox(QWidget* owner);
// Another window of the program has come up, at the user's asking: whatever focus a closed box
// or window was handing back is his no more.
void forgetFocusReturns();
// `activated` has just become the active window. True when this activation only passes the
// focus back to the owner of a box that just closed, so that its handler must not run.
bool passesFocusBackAfterBox(QWidget& activated);

// After a window of the program went away, the window manager normally hands the focus to
// another one; where it hands it to none, `fallback` takes it, a moment later, so that the
// trader's next key reaches the program. A window the user clicked meanwhile keeps it.
void keepFocusInProgram(QWidget* fallback);

} // namespace pelorix
