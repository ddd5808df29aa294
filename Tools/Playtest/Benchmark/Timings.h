#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace Playtest {

/// How long one piece of work took each time, in seconds of real time.
class Timings final {
public:
    template <class Work>
    void Measure(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        std::forward<Work>(work)();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _sorted.insert(std::ranges::upper_bound(_sorted, seconds), seconds);
    }

    double Median() const { return _sorted.at(_sorted.size() / 2); }
    double Longest() const { return _sorted.at(_sorted.size() - 1); }

private:
    std::vector<double> _sorted;
};

} // namespace Playtest
