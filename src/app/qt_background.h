#pragma once

#include "base/seams.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace pelorix {

// Runs the program's long work (the check of a large file) on a thread of its own; a timer on
// the windows' thread polls it every 30 ms and hands over once it has ended, so no window ever
// waits on it. A run still going when the program ends is waited for, its end told to nobody.
class QtBackground : public Background {
public:
    QtBackground();
    ~QtBackground() override;
    QtBackground(const QtBackground&) = delete;
    QtBackground& operator=(const QtBackground&) = delete;

    void run(std::function<void()> work, std::function<void()> poll,
             std::function<void()> done) override;

private:
    // The work threads' niceness: below the windows' thread, still well above idle.
    static constexpr int kYielding = 5;
    struct Job {
        std::thread thread;
        std::atomic<bool> ended{false};
        std::function<void()> poll;
        std::function<void()> done;
    };
    void tick();

    std::vector<std::unique_ptr<Job>> jobs_;
    QTimer timer_;
};

} // namespace pelorix
