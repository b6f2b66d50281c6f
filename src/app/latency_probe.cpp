/*
 * Measures stalls of the windows' thread. The probe opens its log for appending and starts a 5 ms
 * timer. Each tick compares the real time since the previous tick with the CPU time the thread
 * spent in it, and writes a line only for gaps of 20 ms or more.
 */
#include "app/latency_probe.h"

#include <QDateTime>

#include <cstdlib>
#include <ctime>

namespace pelorix {

namespace {

constexpr int kTickMs = 5;
// Gaps below this are the timer's own jitter; only longer ones are written.
constexpr qint64 kLoggedGapMs = 20;

// The time this thread has spent working, in milliseconds.
double threadBusyMs() {
    // This clock counts only this thread's CPU time, not time spent waiting.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

std::unique_ptr<LatencyProbe> LatencyProbe::fromEnvironment() {
    const char* path = std::getenv("PELORIX_LATENCY_LOG");
    // An unset or empty variable, or a log that cannot be opened, means no probe.
    if (!path || !*path) return nullptr;
    std::FILE* log = std::fopen(path, "a");
    if (!log) return nullptr;
    return std::unique_ptr<LatencyProbe>(new LatencyProbe(log));
}

LatencyProbe::LatencyProbe(std::FILE* log) : log_(log) {
    // A precise timer keeps millisecond accuracy, so a measured gap is not widened by coarse timer
    // slack.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    sinceTick_.start();
    busyAtTick_ = threadBusyMs();
    timer_.start();
}

LatencyProbe::~LatencyProbe() {
    std::fclose(log_);
}

void LatencyProbe::tick() {
    const qint64 gap = sinceTick_.restart();
    const double busy = threadBusyMs() - busyAtTick_;
    // The mark moves on even for short gaps, so each line's busy covers only its own gap: a 35 ms
    // gap with 3 ms of work is written as "… 35 3".
    busyAtTick_ += busy;
    if (gap < kLoggedGapMs) return;
    std::fprintf(log_, "%lld %lld %.0f\n",
                 static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                 static_cast<long long>(gap), busy);
    std::fflush(log_);
}

} // namespace pelorix
