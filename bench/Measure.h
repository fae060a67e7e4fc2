#pragma once
// Measuring helpers shared by the benchmark programs: best time of a few runs,
// and the process's resident and peak memory from /proc.
#include <QElapsedTimer>

#include <algorithm>
#include <fstream>
#include <string>

namespace qv::bench {

template <typename Fn>
double bestMs(int runs, Fn&& fn) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

// A line of /proc/self/status in kB ("VmRSS:", "VmHWM:"); -1 when missing.
inline long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    }
    return -1;
}

// Starts a new peak (VmHWM) from the current resident size.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline const char* verdict(bool ok) { return ok ? "PASS" : "FAIL"; }

}  // namespace qv::bench
