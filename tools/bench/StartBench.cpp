// From the start of a process to its first frame: the game against an empty window.

#include "bench/Comparison.h"

#include <glib.h>

#include <filesystem>

namespace {

void firstFrame(benchmark::State& state) {
    constexpr double kLimit = 3;
    // One folder serves every start of both programs, so a start finds whatever earlier ones left
    // there.
    const std::unique_ptr<char, decltype(&g_free)> saves(g_dir_make_tmp("pelmarin-XXXXXX", nullptr), g_free);
    const auto starting = [&](std::string program) {
        return [&, program]() mutable {
            char* arguments[] = {program.data(), saves.get(), nullptr};
            // Begins as a failure, so that a program which cannot be launched at all, and so sets
            // no status, is reported too.
            int status = 1;
            g_spawn_sync(nullptr, arguments, nullptr, G_SPAWN_STDERR_TO_DEV_NULL, nullptr, nullptr, nullptr, nullptr,
                         &status, nullptr);
            if (status != 0) bench::fail(state, "a program did not reach its first frame");
        };
    };
    bench::compare(state, kLimit, starting(FIRST_FRAME_PROGRAM), starting(EMPTY_WINDOW_PROGRAM));
    // The pointer frees only the text of the path, so the folder itself is removed here, after the
    // last start.
    std::filesystem::remove_all(saves.get());
}

BENCHMARK(firstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
