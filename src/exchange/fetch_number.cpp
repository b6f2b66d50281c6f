/*
 * Passes a fetch's work to Background and calls its completion only if the shared counter still
 * holds the number read when the work was started.
 */
#include "exchange/fetch_number.h"

namespace pelorix {

void FetchNumber::runBeside(Background& background, std::function<void()> work,
                            std::function<void()> done) const {
    const std::weak_ptr<unsigned> alive = number_;
    const unsigned number = *number_;
    background.run(
        std::move(work), [] {},
        [alive, number, done = std::move(done)] {
            const auto still = alive.lock();
            if (still && *still == number) done();
        });
}

} // namespace pelorix
