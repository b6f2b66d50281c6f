#pragma once

#include <atomic>
#include <cstddef>

namespace pelorix {

// How far the check of a file has gone, told by the thread that checks to the window that
// waits for it, and the user's wish to stop it. Only counters cross the threads.
class CheckProgress {
public:
    // The check has read the file and has `lines` lines to look at.
    void begin(std::size_t lines) {
        total_.store(lines, std::memory_order_relaxed);
        done_.store(0, std::memory_order_relaxed);
    }
    // Line `line` (from 0) is being looked at; throws CheckStopped once the user asked to stop.
    void at(std::size_t line) const;
    void stop() { stopped_.store(true, std::memory_order_relaxed); }
    bool stopped() const { return stopped_.load(std::memory_order_relaxed); }

    std::size_t total() const { return total_.load(std::memory_order_relaxed); }
    std::size_t done() const { return done_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::size_t> total_{0};
    mutable std::atomic<std::size_t> done_{0};
    std::atomic<bool> stopped_{false};
};

// A check the user stopped: nothing of it is shown or written.
struct CheckStopped {};

inline void CheckProgress::at(std::size_t line) const {
    done_.store(line, std::memory_order_relaxed);
    if (stopped()) throw CheckStopped{};
}

// The progress of a check nobody watches or stops (tests, scripts, the fuzz target).
inline CheckProgress& unwatched() {
    thread_local CheckProgress progress;
    return progress;
}

} // namespace pelorix
