/*
 * Reports a locked or damaged database as an error the first time and as a quieter refusal
 * afterwards.
 */
#include "settings/database_watch.h"

#include "base/app_error.h"

#include <utility>

namespace pelorix {

namespace {

[[noreturn]] void refuse(bool& told, const std::string& firstTime, const std::string& later) {
    // std::exchange sets `told` and returns its old value: the first call throws AppError, each
    // later one Declined.
    if (std::exchange(told, true)) throw Declined(later);
    throw AppError(firstTime);
}

} // namespace

void DatabaseWatch::refuseLocked(const std::string& firstTime, const std::string& later) {
    // Set before throwing, so the flag stays set whatever the caller does with the exception.
    locked_ = true;
    refuse(lockTold_, firstTime, later);
}

void DatabaseWatch::refuseDamaged(const std::string& firstTime, const std::string& later) {
    damaged_ = true;
    refuse(damageTold_, firstTime, later);
}

} // namespace pelorix
