#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace pelorix {

// How long the windows' thread kept the user waiting: a timer that should tick every few
// milliseconds, and every tick that came late by more than a threshold written to a log as
// "<wall clock ms> <gap ms> <busy ms>", busy being the time the thread itself worked in the gap:
// a long gap with little work is a machine too busy to give the thread its turn. Off unless
// PELORIX_LATENCY_LOG names the log; the benchmark tools/import_latency_bench.sh reads it to find
// the longest stall while a large import is checked and shown.
class LatencyProbe : public QObject {
public:
    // The probe the environment asks for, or none.
    static std::unique_ptr<LatencyProbe> fromEnvironment();
    ~LatencyProbe() override;

private:
    explicit LatencyProbe(std::FILE* log);
    void tick();

    std::FILE* log_;
    QTimer timer_;
    QElapsedTimer sinceTick_;
    double busyAtTick_ = 0;
};

} // namespace pelorix
