/*
 * Forks a child that takes SQLite's exclusive lock on the file, signals through one pipe, and then
 * blocks on a second pipe until the parent closes its end. The child's exit status carries back
 * whether the lock was got, and finish() collects it.
 */
#include "support/OtherProgram.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

OtherProgram::OtherProgram(const std::filesystem::path& file, std::chrono::milliseconds heldAfterwards) {
    int taken[2];
    if (pipe(taken) != 0 || pipe(letGo_) != 0) throw std::runtime_error("no pipe for the other program");
    child_ = fork();
    if (child_ == 0) {
        // The child must drop its own copy of the write end, or its read below would never see the
        // pipe end.
        close(letGo_[1]);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        const bool holding = sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        char sign = 0;
        const bool told = write(taken[1], &sign, 1) == 1 && read(letGo_[0], &sign, 1) >= 0;
        std::this_thread::sleep_for(heldAfterwards);
        sqlite3_close(other);
        _exit(holding && told ? 0 : 1);
    }
    close(taken[1]);
    close(letGo_[0]);
    char sign = 0;
    const bool started = read(taken[0], &sign, 1) == 1;
    close(taken[0]);
    if (!started) throw std::runtime_error("the other program did not start");
}

OtherProgram::~OtherProgram() { finish(); }

void OtherProgram::letGo() {
    if (letGo_[1] >= 0) close(std::exchange(letGo_[1], -1));
}

bool OtherProgram::finish() {
    letGo();
    if (child_ > 0) {
        int status = -1;
        // Clearing child_ lets the destructor run after an explicit finish() without waiting
        // twice; the stored result is returned again.
        waitpid(std::exchange(child_, 0), &status, 0);
        held_ = status == 0;
    }
    return held_;
}
