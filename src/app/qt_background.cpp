#include "app/qt_background.h"

#include <sys/resource.h>
#include <unistd.h>

namespace pelorix {

QtBackground::QtBackground() {
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

QtBackground::~QtBackground() {
    timer_.stop();
    for (const auto& job : jobs_)
        job->thread.join();
}

void QtBackground::run(std::function<void()> work, std::function<void()> poll,
                       std::function<void()> done) {
    auto job = std::make_unique<Job>();
    job->poll = std::move(poll);
    job->done = std::move(done);
    Job& started = *job;
    started.thread = std::thread([&started, work = std::move(work)] {
        // On a busy machine the windows' thread comes first: the long work yields to it, so
        // the user is answered while a file is checked.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kYielding);
        work();
        started.ended.store(true, std::memory_order_release);
    });
    jobs_.push_back(std::move(job));
    if (!timer_.isActive()) timer_.start();
}

void QtBackground::tick() {
    // A handler may start another run: take the ended ones out first.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->ended.load(std::memory_order_acquire)) {
            (*it)->thread.join();
            ended.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    if (jobs_.empty()) timer_.stop();
    for (const auto& job : jobs_)
        job->poll();
    for (const auto& job : ended)
        job->done();
}

} // namespace pelorix
