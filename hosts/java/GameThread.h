#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace jvm {

/// Which thread runs the game, and the reports that other threads have made for it. Java may call the library on any
/// thread, so this is the one thing that threads share and the one place with a lock: everything else of the game
/// belongs to the thread that started it.
class GameThread {
public:
    /// A report that waits for the game's thread, its text already converted.
    struct Report {
        std::string entry;
        std::string text;
    };

    /// Where the game runs, seen from the calling thread.
    enum class Where { Nowhere, Here, Elsewhere };

    Where where() const;
    /// Makes the calling thread the game's. False when a game runs on another.
    bool claim();
    /// No game runs any more; what waited for it is dropped.
    void release();
    /// Keeps a report for the game's thread; dropped when no game runs.
    void post(Report report);
    /// Takes the reports that wait, oldest first.
    std::vector<Report> take();

private:
    mutable std::mutex mutex_;
    std::thread::id owner_;
    std::vector<Report> waiting_;
};

}  // namespace jvm
