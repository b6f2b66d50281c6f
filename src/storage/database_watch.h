#pragma once

#include "base/subscription.h"

#include <chrono>
#include <string>

namespace pelorix {

// What this run has learnt about one of the user's database files, shared by every connection
// to it: whether another program holds it locked, and whether it was found damaged. Each is told
// to the user once, with what to do; a later write that meets the same ends at once, without a
// wait and without a further box (a window with a status line shows its short word there).
class DatabaseWatch {
public:
    // `patience`: how long a write waits for another program's lock while the run has not found
    // the file locked.
    explicit DatabaseWatch(std::chrono::milliseconds patience) : patience_(patience) {}

    // How long the next write waits for the lock: none while the file is known locked, so that
    // a row of edits against a locked file does not freeze the window at each of them.
    std::chrono::milliseconds wait() const {
        return locked_ ? std::chrono::milliseconds{0} : patience_;
    }
    // A write got through: whatever held the file has let it go.
    void writeDone();
    // A write found the file locked: AppError(`firstTime`), the box that says what to do, once
    // in the run; Declined(`later`) after that.
    [[noreturn]] void refuseLocked(const std::string& firstTime, const std::string& later);

    // Nothing more is written into the file in this run: a change could spread the damage.
    void markDamaged();
    bool damaged() const { return damaged_; }
    // A write asked of the damaged file: AppError(`firstTime`) once in the run, Declined(`later`)
    // after that.
    [[noreturn]] void refuseDamaged(const std::string& firstTime, const std::string& later);

    // Why writes of the file are refused now: the last one met a lock, or the file is damaged;
    // None once a write got through. Told to the subscribers whenever it changes, so that a
    // window without a status line can still show that a change did not reach the file.
    enum class Refusing { None, Locked, Damaged };
    Refusing refusing() const;
    Subscription subscribe(std::function<void()> listener) {
        return listeners_.subscribe(std::move(listener));
    }

private:
    void tell(Refusing before);

    std::chrono::milliseconds patience_;
    bool locked_ = false;
    bool lockTold_ = false;
    bool damaged_ = false;
    bool damageTold_ = false;
    Listeners<> listeners_;
};

} // namespace pelorix
