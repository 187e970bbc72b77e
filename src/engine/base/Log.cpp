#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
LogSink currentSink;
/// The sound's thread logs too, so lines are written one at a time.
std::mutex writing;
}  // namespace

void logLine(std::string_view line) {
    const std::scoped_lock lock(writing);
    if (currentSink) return currentSink(line);
    std::fprintf(stderr, "pelmarin: %.*s\n", static_cast<int>(line.size()), line.data());
}

void traceLine(std::string_view line) {
    static const bool tracing = std::getenv("PELMARIN_TRACE") != nullptr;
    if (tracing) logLine(line);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(writing);
    currentSink = std::move(sink);
}

}  // namespace engine
