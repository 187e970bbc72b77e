#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

/// Runs the subject and its baseline by turns, so that the machine's load hits both alike. Reports the median time of
/// each and the median of their ratios; a ratio above `limit` fails the run.
void compare(benchmark::State& state, double limit, const std::function<void()>& subject,
             const std::function<void()>& baseline);

/// Reports a figure under that name; one above `limit` fails the run.
void report(benchmark::State& state, const char* name, double figure, double limit);

/// Marks the benchmark as failed, and with it the whole run.
void fail(benchmark::State& state, const char* why);
bool hasFailed();

}  // namespace bench
