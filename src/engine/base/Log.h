#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line to the log, which is standard error unless a sink was set.
void logLine(std::string_view line);

/// Logs a line about something that went well: only with the variable PELMARIN_TRACE set.
void traceLine(std::string_view line);

/// Sends the log to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);

}  // namespace engine
