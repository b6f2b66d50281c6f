#include "exchange/fetch_number.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace pelorix {
namespace {

// Work beside the windows' thread that ends only when the test says so, as a thread of its own
// would end while the windows go on.
class LaterBackground : public Background {
public:
    void run(std::function<void()> work, std::function<void()>,
             std::function<void()> done) override {
        pending_.push_back({std::move(work), std::move(done)});
    }
    void finishAll() {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& [work, done] : pending) {
            work();
            done();
        }
    }

private:
    std::vector<std::pair<std::function<void()>, std::function<void()>>> pending_;
};

struct Heard {
    std::optional<int> value;
    std::string failure;
    int times = 0;
};

void readNumber(const FetchNumber& number, LaterBackground& background, std::string body,
                Heard& heard) {
    number.readBeside<int>(
        background, std::move(body),
        [](std::string_view text) {
            if (text == "bad") throw AppError("Ответ не прочитан");
            return static_cast<int>(text.size());
        },
        [&heard](int value, const std::string& failure) {
            ++heard.times;
            heard.value = value;
            heard.failure = failure;
        });
}

TEST(FetchNumber, AReadingIsToldOnlyToTheFetchThatStartedIt) {
    LaterBackground background;
    auto number = std::make_unique<FetchNumber>();

    Heard read, failed;
    readNumber(*number, background, "12345", read);
    readNumber(*number, background, "bad", failed);
    EXPECT_EQ(read.times, 0); // nothing before the work has ended
    background.finishAll();
    EXPECT_EQ(read.times, 1);
    EXPECT_EQ(read.value, 5);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(failed.times, 1);
    EXPECT_EQ(failed.failure, "Ответ не прочитан.");

    // A new fetch began meanwhile, or the fetch is gone: the old reading is told to nobody.
    Heard late, orphaned;
    readNumber(*number, background, "123", late);
    number->next();
    background.finishAll();
    EXPECT_EQ(late.times, 0);
    readNumber(*number, background, "123", orphaned);
    number.reset();
    background.finishAll();
    EXPECT_EQ(orphaned.times, 0);
}

} // namespace
} // namespace pelorix
