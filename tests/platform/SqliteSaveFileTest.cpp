/*
 * Exercises the SQLite save file against damaged files, killed and competing processes, locks,
 * missing permissions and a full disk. The fixture holds a folder, a captured log and one
 * SqliteSaveFile, and tests judge what reached the disk through afterRestart, which opens another
 * object on the same folder. Competing writers are forked processes that report through their exit
 * status or a pipe. Permission tests give up root for a scope, and must get it back before they
 * change modes or clean up.
 */
#include "platform/store/SqliteSaveFile.h"

#include "engine/base/Format.h"
#include "engine/services/Store.h"
#include "support/LogCapture.h"
#include "support/OtherProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StoredValues;

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

/// The state at the end of a frame: enough keys to span several pages of the file, all holding the frame's number.
StoredValues frame(std::int64_t number, std::string_view player = "anna") {
    StoredValues values;
    // One number in all 400 values makes a half-saved frame visible: a mixture of frames 7 and 8
    // equals neither frame(7) nor frame(8).
    for (int item = 0; item < 400; ++item) values[engine::format("{}_wardrobe_item_{}", player, item)] = number;
    return values;
}

/// Runs `work` in a process of its own, which exits with 0 when it returns true.
pid_t spawn(auto work) {
    const pid_t child = fork();
    // _exit runs no destructors or exit handlers, so the child never tears down its copy of the
    // fixture, whose folder the parent still uses.
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

// Returns the raw wait status, which is 0 only for a normal exit with code 0. It stays at -1 if
// waitpid fails, so that cannot pass for success.
int statusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Makes this process an ordinary user while it lives, where it runs as root, whom permissions do not bind.
struct AsOrdinaryUser {
    // Only the effective user changes; the real one stays root, which is what lets the destructor
    // switch back.
    AsOrdinaryUser() : root_(getuid() == 0) {
        constexpr uid_t kNobody = 65534;
        if (root_ && seteuid(kNobody) != 0) throw std::runtime_error("cannot become an ordinary user");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    ~AsOrdinaryUser() {
        // A destructor cannot usefully throw, and going on would run the remaining tests as the
        // wrong user.
        if (root_ && seteuid(0) != 0) std::abort();
    }

private:
    bool root_;
};

struct SqliteSaveFileTest : testing::Test {
    StoredValues afterRestart() const { return SqliteSaveFile(folder.path()).load(); }

    // The order matters: the folder must exist before `file` takes its path, and the log outlives
    // `file` because members are destroyed in reverse.
    TempFolder folder;
    LogCapture log;
    SqliteSaveFile file{folder.path()};
};

TEST_F(SqliteSaveFileTest, MakesItsFolderAndLoadsWhatAnyoneCommitted) {
    SqliteSaveFile writer(folder.path() / "new/folder"), reader(folder.path() / "new/folder");
    EXPECT_EQ(reader.load(), StoredValues{});
    // The values and keys are chosen to be awkward: -(1LL << 40) does not fit in 32 bits, and the
    // key with a quote would break an SQL text it was pasted into.
    EXPECT_TRUE(writer.commit({{"coins", 1}, {"it's ü", true}, {"debt", -(1LL << 40)}}));
    EXPECT_TRUE(writer.commit({{"coins", 0}}));
    // A commit merges by key: the second one replaced "coins" and left the other two values alone.
    EXPECT_EQ(reader.load(), (StoredValues{{"coins", 0}, {"it's ü", true}, {"debt", -(1LL << 40)}}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SqliteSaveFileTest, AKilledWriterLeavesItsLastFrameOrTheOneItWasSaving) {
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = spawn([&] {
            engine::Store store(file);
            // Numbering goes on from the frame that earlier rounds left on disk, so successive
            // rounds build on one file.
            for (int number = store.getInt("anna_wardrobe_item_0") + 1;; ++number) {
                for (const auto& [key, value] : frame(number)) store.set(key, value);
                store.commit();
                // The number is sent only after its commit, so a reported frame must already be on
                // disk.
                if (write(reports[1], &number, sizeof number) < 0) return false;
            }
        });
        // The parent has to close its own writing end, or the draining loop below would never see
        // the end of the pipe.
        close(reports[1]);
        int reported = 0;
        // Blocks until one frame is reported, so the writer is never killed before there is a
        // frame to compare with.
        ASSERT_GT(read(reports[0], &reported, sizeof reported), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(writer, SIGKILL);
        statusOf(writer);
        while (read(reports[0], &reported, sizeof reported) > 0) continue;
        close(reports[0]);

        const StoredValues left = afterRestart();
        // If 7 was the last report, the kill came before, during or just after the commit of 8, so
        // the file may hold frame 7 or frame 8 and nothing else.
        ASSERT_TRUE(left == frame(reported) || left == frame(reported + 1)) << "after frame " << reported;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SqliteSaveFileTest, TwoGamesShareAFolderThatBeganWithADamagedFile) {
    constexpr int kFrames = 30;
    folder.write(file.path(), "not a database, whatever its name says");
    const auto play = [&](const char* player) {
        return spawn([&] {
            bool saved = true;
            for (int number = 1; number <= kFrames; ++number) saved &= file.commit(frame(number, player));
            return saved;
        });
    };
    // The braced list starts both processes before the loop waits for the first, so the two really
    // compete for the damaged file.
    for (const pid_t game : {play("anna"), play("bea")}) EXPECT_EQ(statusOf(game), 0);

    StoredValues both = frame(kFrames, "anna");
    // The players' keys differ by prefix, so merge drops nothing and 800 values are expected.
    both.merge(frame(kFrames, "bea"));
    EXPECT_TRUE(afterRestart() == both);
    // A second file set aside would mean that one game had taken the other's fresh file for a
    // damaged one.
    EXPECT_FALSE(fs::exists(file.path().string() + ".unreadable-2"));
}

TEST_F(SqliteSaveFileTest, EachDamagedFileIsKeptAsideAndAFreshOneServes) {
    file.commit(frame(1));
    const std::string sound = contentOf(file.path());
    int number = 0;
    // Three kinds of damage: no database at all, a database cut off halfway, and one of full
    // length whose beginning is intact but whose last 4096 bytes are overwritten.
    for (const std::string& damaged : {std::string(500, 'x'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(sound.size() - 4096, 4096, 4096, '\x7F')}) {
        folder.write(file.path(), damaged);
        SqliteSaveFile restarted(folder.path());
        EXPECT_EQ(restarted.load(), StoredValues{});
        EXPECT_TRUE(restarted.commit({{"coins", 5}}));
        EXPECT_EQ(afterRestart(), (StoredValues{{"coins", 5}}));
        // The copy must match byte for byte, and the suffix counts up, so the third damaged file
        // becomes .unreadable-3 without replacing the first two. The log is shared by the rounds,
        // so its count rises in step.
        EXPECT_TRUE(contentOf(engine::format("{}.unreadable-{}", file.path().string(), ++number)) == damaged);
        EXPECT_EQ(log.count("set aside"), number);
    }
}

TEST_F(SqliteSaveFileTest, AFileLostDuringPlayIsWrittenAgainInFull) {
    file.commit({{"dress", true}});
    folder.write(file.path(), std::string(500, 'x'));
    // The commit names only "coins", yet "dress" must be in the new file too. That works only if
    // the object remembers what it committed before.
    EXPECT_TRUE(file.commit({{"coins", 5}}));
    fs::remove_all(folder.path());
    EXPECT_TRUE(file.commit({{"hat", true}}));
    EXPECT_EQ(afterRestart(), (StoredValues{{"dress", true}, {"coins", 5}, {"hat", true}}));
}

TEST_F(SqliteSaveFileTest, AGameThatCouldNotLoadNeverSavesOverTheFile) {
    file.commit({{"coins", 900}});
    sqlite3* other = nullptr;
    sqlite3_open(file.path().c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THROW(file.load(), std::runtime_error);
    // Closing the connection rolls back its open transaction and frees the lock. The commit below
    // is therefore refused because of the failed load, not because the file is still busy.
    sqlite3_close(other);

    EXPECT_FALSE(file.commit({{"coins", 0}}));
    EXPECT_EQ(afterRestart(), (StoredValues{{"coins", 900}}));
}

TEST_F(SqliteSaveFileTest, ASavedGameThatCannotBeReadIsRefusedAndLeftAsItIs) {
    const fs::path& saved = file.path();
    struct Case {
        const char* fault;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder in its place", [&] { fs::create_directory(saved); }, "Is a directory"},
        {"a link to itself", [&] { fs::create_symlink(saved, saved); }, "Too many levels of symbolic links"},
        {"no permission to read it",
         [&] {
             file.commit({{"coins", 900}});
             // Mode 0200 still allows writing, so a save that did not first insist on reading
             // could overwrite the 900 coins.
             fs::permissions(saved, fs::perms(0200));
         },
         "Permission denied"},
    };
    // The ordinary user may create and rename files here, so a refusal can come only from the
    // saved game itself.
    fs::permissions(folder.path(), fs::perms::all);
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.fault);
        fs::remove_all(saved);
        fault.make();
        const auto before = fs::symlink_status(saved).type();
        // A link to itself cannot be followed, and last_write_time would throw, so that case has a
        // placeholder and its time is not compared below.
        const auto changed = fs::is_symlink(saved) ? fs::file_time_type{} : fs::last_write_time(saved);
        const auto named = [&](const std::string& message) {
            return message.find(saved.string()) != std::string::npos && message.find(fault.reason) != std::string::npos;
        };
        {
            const AsOrdinaryUser ordinary;
            SqliteSaveFile restarted(folder.path());
            EXPECT_PRED1(named, SqliteSaveFile::problemIn(folder.path()));
            try {
                restarted.load();
                ADD_FAILURE() << "the game loaded nothing and went on";
            } catch (const std::runtime_error& refusal) {
                EXPECT_PRED1(named, refusal.what());
            }
            EXPECT_FALSE(restarted.commit({{"coins", 0}}));
        }
        EXPECT_EQ(fs::symlink_status(saved).type(), before);
        if (!fs::is_symlink(saved)) {
            EXPECT_EQ(fs::last_write_time(saved), changed);
        }
        // An unreadable file is not treated as a damaged one: it may hold a good game, so it must
        // not be moved away.
        EXPECT_FALSE(fs::exists(saved.string() + ".unreadable-1"));
    }
    EXPECT_EQ(log.count("set aside"), 0);
}

TEST_F(SqliteSaveFileTest, TheSavesMustBeWritableWhereTheGameStarts) {
    constexpr const char* kCannotSave = "the game could not save in that folder";
    struct Case {
        const char* where;
        fs::path folder;
        std::function<void()> make;
        std::string problem;
    };
    const fs::path inside = folder.path() / "inside";
    const auto savedWith = [&](fs::perms mode) {
        return [&inside, mode] {
            SqliteSaveFile(inside).commit({{"coins", 900}});
            fs::permissions(inside / "save.sqlite", mode);
        };
    };
    const Case cases[] = {
        {"below a file", folder.path() / "file/saves", [&] { folder.write("file", ""); }, kCannotSave},
        {"a folder that cannot be written", inside, [&] { fs::permissions(inside, fs::perms(0555)); }, kCannotSave},
        {"a saved game that cannot be written", inside, savedWith(fs::perms(0444)), kCannotSave},
        {"a folder that is yet to be made", inside / "new", [] {}, ""},
        {"a folder with no saved game yet", inside, [] {}, ""},
        {"a saved game", inside, savedWith(fs::perms(0666)), ""},
    };
    for (const Case& place : cases) {
        SCOPED_TRACE(place.where);
        fs::remove_all(folder.path());
        fs::create_directories(inside);
        // Both folders are opened to everyone before make() narrows one thing, so the ordinary
        // user meets only the obstacle under test.
        fs::permissions(folder.path(), fs::perms::all);
        fs::permissions(inside, fs::perms::all);
        place.make();
        const auto listed = [&] {
            std::vector<fs::path> found;
            for (const auto& entry : fs::recursive_directory_iterator(folder.path())) found.push_back(entry);
            // Directory iteration has no fixed order, so the lists are sorted before they are
            // compared.
            std::ranges::sort(found);
            return found;
        };
        const std::vector<fs::path> before = listed();
        {
            const AsOrdinaryUser ordinary;
            EXPECT_EQ(SqliteSaveFile::problemIn(place.folder), place.problem);
        }
        // The folder may be made, but nothing is left in it.
        std::vector<fs::path> after = listed();
        if (std::ranges::find(before, place.folder) == before.end()) std::erase(after, place.folder);
        EXPECT_EQ(after, before);
    }
}

TEST_F(SqliteSaveFileTest, TheLastCommitWaitsForAnotherProgramThatHasTheFile) {
    file.commit({{"coins", 900}});
    engine::Store store(file);
    store.setInt("coins", 5);
    {
        OtherProgram other(file.path(), std::chrono::milliseconds(300));
        // A frame does not wait: the next one tries again.
        store.commit();
        EXPECT_EQ(log.count("will keep trying"), 1);
        other.letGo();
        store.commitAtEnd();
        // The value 5 below can come only from commitAtEnd, as the earlier commit found the file
        // taken.
        EXPECT_TRUE(other.finish());
    }
    EXPECT_EQ(afterRestart(), (StoredValues{{"coins", 5}}));
    EXPECT_EQ(log.count("is lost"), 0);

    store.setInt("coins", 7);
    {
        // This time letGo is not called before the last commit, which has to give up: the 7 is
        // lost, 5 stays on disk and the loss is logged once.
        OtherProgram other(file.path(), std::chrono::milliseconds(0));
        store.commitAtEnd();
        EXPECT_TRUE(other.finish());
    }
    EXPECT_EQ(afterRestart(), (StoredValues{{"coins", 5}}));
    EXPECT_EQ(log.count("could not be saved as it ended: what was played since it was last saved is lost"), 1);
}

struct UnwritableDisk : SqliteSaveFileTest {
    /// While obstructed the old state still loads and failures are logged once; afterwards the new state is saved.
    void playThrough(auto obstruct) {
        file.commit({{"coins", 900}});
        // Obstructing before the Store is made means that loading, too, has to work on the
        // unwritable disk.
        obstruct(true);
        engine::Store store(file);
        for (const auto& [key, value] : frame(1)) store.set(key, value);
        for (int tries = 0; tries < 5; ++tries) store.commit();
        // Read while the obstruction holds but checked after it is lifted: none of the five failed
        // tries may have changed the file.
        const StoredValues meanwhile = afterRestart();
        obstruct(false);

        EXPECT_EQ(store.getInt("coins"), 900);
        EXPECT_EQ(meanwhile, (StoredValues{{"coins", 900}}));
        EXPECT_EQ(log.count(file.path().string()), 1);
        store.commit();
        // The 400 values of the frame and the untouched "coins" make 401, so the values from the
        // failed tries were still waiting to be saved.
        EXPECT_EQ(afterRestart().size(), frame(1).size() + 1);
    }
};

TEST_F(UnwritableDisk, Full) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    playThrough([&](bool full) {
        // There is room for the journal, so the disk fills up halfway through the file itself.
        const rlimit limit{full ? 3 * 4096 : usual.rlim_cur, usual.rlim_max};
        // By default SIGXFSZ kills a process that writes past the limit; ignored, it lets the
        // write fail with an error instead. Only the soft limit drops, to 12288 bytes, so it can
        // be raised again afterwards.
        std::signal(SIGXFSZ, full ? SIG_IGN : SIG_DFL);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    });
}

TEST_F(UnwritableDisk, ReadOnly) {
    std::optional<AsOrdinaryUser> ordinary;
    playThrough([&](bool readOnly) {
        // The original user must be back before the modes change, since an ordinary user may not
        // change files that root owns. For the same reason the switch to the ordinary user comes
        // last.
        ordinary.reset();
        fs::permissions(file.path(), fs::perms(readOnly ? 0444 : 0644));
        fs::permissions(folder.path(), fs::perms(readOnly ? 0555 : 0755));
        if (readOnly) ordinary.emplace();
    });
}

}  // namespace
}  // namespace platform
