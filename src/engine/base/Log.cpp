#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
LogSink currentSink;
}

void logLine(std::string_view line) {
    if (currentSink) return currentSink(line);
    std::fprintf(stderr, "pelmarin: %.*s\n", static_cast<int>(line.size()), line.data());
}

void traceLine(std::string_view line) {
    static const bool tracing = std::getenv("PELMARIN_TRACE") != nullptr;
    if (tracing) logLine(line);
}

void setLogSink(LogSink sink) { currentSink = std::move(sink); }

}  // namespace engine
