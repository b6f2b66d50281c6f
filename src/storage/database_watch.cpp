/*
 * Keeps one file's lock and damage state for the run. Each mutator takes refusing() before its
 * change, and tell notifies subscribers only when the answer differs, so a repeated refusal of the
 * same kind stays silent.
 */
#include "storage/database_watch.h"

#include "base/app_error.h"

#include <utility>

namespace pelorix {

namespace {

// exchange sets told and returns its old value, so the first refusal throws AppError and every
// later one throws Declined.
[[noreturn]] void refuse(bool& told, const std::string& firstTime, const std::string& later) {
    if (std::exchange(told, true)) throw Declined(later);
    throw AppError(firstTime);
}

} // namespace

void DatabaseWatch::writeDone() {
    const Refusing before = refusing();
    // Clears only the lock; damage stays for the run, so refusing() stays Damaged once it is set.
    locked_ = false;
    tell(before);
}

void DatabaseWatch::markDamaged() {
    const Refusing before = refusing();
    damaged_ = true;
    tell(before);
}

void DatabaseWatch::refuseLocked(const std::string& firstTime, const std::string& later) {
    const Refusing before = refusing();
    locked_ = true;
    tell(before);
    refuse(lockTold_, firstTime, later);
}

void DatabaseWatch::refuseDamaged(const std::string& firstTime, const std::string& later) {
    const Refusing before = refusing();
    damaged_ = true;
    tell(before);
    refuse(damageTold_, firstTime, later);
}

DatabaseWatch::Refusing DatabaseWatch::refusing() const {
    if (damaged_) return Refusing::Damaged;
    return locked_ ? Refusing::Locked : Refusing::None;
}

void DatabaseWatch::tell(Refusing before) {
    if (refusing() != before) listeners_.notify();
}

} // namespace pelorix
