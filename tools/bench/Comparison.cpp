/*
 * Times a subject against a baseline in pairs and holds the median ratio against a limit. compare
 * hands its ratio to report; report and fail both set one flag for the whole process, which
 * nothing here clears, and hasFailed reads it.
 */
#include "bench/Comparison.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

namespace {

bool failed = false;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. An even count gives the upper of the two middle values: 1, 2, 3, 9 gives 3.
// The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void compare(benchmark::State& state, double limit, const std::function<void()>& subject,
             const std::function<void()>& baseline) {
    // One untimed call of each keeps first-use costs out of the figures.
    subject();
    baseline();
    std::vector<double> subjectTimes;
    std::vector<double> baselineTimes;
    std::vector<double> ratios;
    while (state.KeepRunning()) {
        // The order swaps every round, so that neither side always gains from running second.
        const bool subjectFirst = ratios.size() % 2 == 0;
        if (subjectFirst) subjectTimes.push_back(millisecondsOf(subject));
        baselineTimes.push_back(millisecondsOf(baseline));
        if (!subjectFirst) subjectTimes.push_back(millisecondsOf(subject));
        ratios.push_back(subjectTimes.back() / baselineTimes.back());
    }
    if (ratios.empty()) return;

    state.counters = {{"subject_ms", median(subjectTimes)}, {"baseline_ms", median(baselineTimes)}, {"limit", limit}};
    report(state, "ratio", median(ratios), limit);
}

void report(benchmark::State& state, const char* name, double figure, double limit) {
    state.counters[name] = figure;
    if (figure <= limit) return;
    state.SetLabel(std::string(name) + " IS OVER THE LIMIT");
    failed = true;
}

void fail(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    failed = true;
}

bool hasFailed() { return failed; }

}  // namespace bench
