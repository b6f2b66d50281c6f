#pragma once

#include <QObject>

#include <functional>

namespace pelorix {

// A logout or shutdown ends the program the way closing its main window does, so that what the
// user typed is saved. Without a session manager the session ends the program with SIGTERM (or
// SIGHUP when its terminal goes); the signal is turned into a close request of the main window,
// run from the event loop. A session manager first asks the program to commit its data; `save`
// then writes what a close writes, and the program keeps running until the manager ends it.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    SessionEnd(std::function<void()> close, std::function<void()> save);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    std::function<void()> close_;
    std::function<void()> save_;
};

} // namespace pelorix
