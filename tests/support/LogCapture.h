#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines hold that text.
    int count(std::string_view text) const;

    std::vector<std::string> lines;
};
