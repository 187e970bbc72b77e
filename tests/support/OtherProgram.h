#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

/// Another program that opens the saved game in a process of its own and holds it, so that no one else can write it,
/// until told to let go and then a while longer.
class OtherProgram {
public:
    /// Returns once the file is held.
    OtherProgram(const std::filesystem::path& file, std::chrono::milliseconds heldAfterwards);
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram();

    void letGo();
    /// Lets go, waits for the program to end, and tells whether it held the file all along.
    bool finish();

private:
    int letGo_[2] = {-1, -1};
    pid_t child_ = 0;
    bool held_ = false;
};
