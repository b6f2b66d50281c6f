#pragma once

#include "base/app_error.h"
#include "base/seams.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pelorix {

// The number of a fetch whose work runs beside the windows' thread: work that ends after its
// fetch was cancelled, followed by another or let go is told to nobody.
class FetchNumber {
public:
    // A new fetch begins: what the one before left running is dropped when it ends.
    void next() { ++*number_; }

    // Runs `work` beside the windows' thread; `done` is called on the windows' thread when it
    // ends, while this is still the fetch that started it.
    void runBeside(Background& background, std::function<void()> work,
                   std::function<void()> done) const;

    // Reads an answer's `body` with `read` beside the windows' thread, where the body is let go
    // too; `done` hears on the windows' thread the value read, or, when `read` threw AppError,
    // an empty value and why in one line ending with its full stop.
    template <class Value>
    void readBeside(Background& background, std::string body,
                    std::function<Value(std::string_view)> read,
                    std::function<void(Value, const std::string& failure)> done) const {
        struct Reading {
            std::string body;
            Value value{};
            std::string failure;
        };
        auto reading = std::make_shared<Reading>(Reading{std::move(body), {}, {}});
        runBeside(
            background,
            [reading, read = std::move(read)] {
                try {
                    reading->value = read(reading->body);
                } catch (const AppError& e) {
                    reading->failure = e.message() + ".";
                }
                reading->body = {};
            },
            [reading, done = std::move(done)] {
                done(std::move(reading->value), reading->failure);
            });
    }

private:
    std::shared_ptr<unsigned> number_ = std::make_shared<unsigned>(0);
};

} // namespace pelorix
