/*
 * Points the engine's log at this object's lines, and sets an empty sink at the end because the
 * old one holds this.
 */
#include "support/LogCapture.h"

#include "engine/base/Log.h"

#include <algorithm>

LogCapture::LogCapture() {
    engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() { engine::setLogSink({}); }

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}
