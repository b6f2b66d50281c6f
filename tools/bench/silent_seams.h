#pragma once

// The benchmarks' seams: boxes are counted, not shown, every question is answered OK and the
// shell opens nothing, so that a run measures the program and never waits for a user.
#include "base/seams.h"

#include <string>

namespace pelorix::bench {

class SilentDialogs : public Dialogs {
public:
    void information(const std::string&) override { ++shown; }
    void plain(const std::string&) override { ++shown; }
    void error(const std::string&, const std::string&) override { ++shown; }
    bool confirm(const std::string&) override { return true; }
    long shown = 0;
};

class NoShell : public Shell {
public:
    bool open(const std::string&) override { return true; }
};

} // namespace pelorix::bench
