/*
 * Turns SIGTERM and SIGHUP into a call of `close` from the event loop, through a socket pair: the
 * handler writes to one end and a notifier reads the other. A commit-data request from the session
 * manager runs `save`.
 */
#include "app/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace pelorix {
namespace {

// The signal handler may only write a byte; the event loop reads it and closes the window.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    // A bare write is all the handler does; its result is ignored, as nothing could be done about
    // it there.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP};

} // namespace

SessionEnd::SessionEnd(std::function<void()> close, std::function<void()> save)
    : close_(std::move(close)), save_(std::move(save)) {
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char byte;
            // Reading the byte drains it, so the notifier does not fire again for the same signal.
            [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
            close_();
        });
        struct sigaction action = {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART restarts system calls the signal interrupts instead of failing them with
        // EINTR.
        action.sa_flags = SA_RESTART;
        for (const int signal : kTerminationSignals)
            sigaction(signal, &action, nullptr);
    }
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { save_(); });
}

SessionEnd::~SessionEnd() {
    // Handlers are reset before the ends are closed, so a late signal does not write to a closed
    // descriptor.
    for (const int signal : kTerminationSignals)
        std::signal(signal, SIG_DFL);
    for (int& end : signalPipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

} // namespace pelorix
