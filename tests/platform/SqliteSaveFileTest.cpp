#include "platform/store/SqliteSaveFile.h"

#include "engine/base/Format.h"
#include "engine/services/Store.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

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
    for (int item = 0; item < 400; ++item) values[engine::format("{}_wardrobe_item_{}", player, item)] = number;
    return values;
}

/// Runs `work` in a process of its own, which exits with 0 when it returns true.
pid_t spawn(auto work) {
    const pid_t child = fork();
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

int statusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

struct SqliteSaveFileTest : testing::Test {
    StoredValues afterRestart() const { return SqliteSaveFile(folder.path()).load(); }

    TempFolder folder;
    LogCapture log;
    SqliteSaveFile file{folder.path()};
};

TEST_F(SqliteSaveFileTest, MakesItsFolderAndLoadsWhatAnyoneCommitted) {
    SqliteSaveFile writer(folder.path() / "new/folder"), reader(folder.path() / "new/folder");
    EXPECT_EQ(reader.load(), StoredValues{});
    EXPECT_TRUE(writer.commit({{"coins", 1}, {"it's ü", true}, {"debt", -(1LL << 40)}}));
    EXPECT_TRUE(writer.commit({{"coins", 0}}));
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
            for (int number = store.getInt("anna_wardrobe_item_0") + 1;; ++number) {
                for (const auto& [key, value] : frame(number)) store.set(key, value);
                store.commit();
                if (write(reports[1], &number, sizeof number) < 0) return false;
            }
        });
        close(reports[1]);
        int reported = 0;
        ASSERT_GT(read(reports[0], &reported, sizeof reported), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(writer, SIGKILL);
        statusOf(writer);
        while (read(reports[0], &reported, sizeof reported) > 0) continue;
        close(reports[0]);

        const StoredValues left = afterRestart();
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
    for (const pid_t game : {play("anna"), play("bea")}) EXPECT_EQ(statusOf(game), 0);

    StoredValues both = frame(kFrames, "anna");
    both.merge(frame(kFrames, "bea"));
    EXPECT_TRUE(afterRestart() == both);
    EXPECT_FALSE(fs::exists(file.path().string() + ".unreadable-2"));
}

TEST_F(SqliteSaveFileTest, EachDamagedFileIsKeptAsideAndAFreshOneServes) {
    file.commit(frame(1));
    const std::string sound = contentOf(file.path());
    int number = 0;
    for (const std::string& damaged : {std::string(500, 'x'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(sound.size() - 4096, 4096, 4096, '\x7F')}) {
        folder.write(file.path(), damaged);
        SqliteSaveFile restarted(folder.path());
        EXPECT_EQ(restarted.load(), StoredValues{});
        EXPECT_TRUE(restarted.commit({{"coins", 5}}));
        EXPECT_EQ(afterRestart(), (StoredValues{{"coins", 5}}));
        EXPECT_TRUE(contentOf(engine::format("{}.unreadable-{}", file.path().string(), ++number)) == damaged);
        EXPECT_EQ(log.count("set aside"), number);
    }
}

TEST_F(SqliteSaveFileTest, AFileLostDuringPlayIsWrittenAgainInFull) {
    file.commit({{"dress", true}});
    folder.write(file.path(), std::string(500, 'x'));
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
    EXPECT_EQ(file.load(), StoredValues{});
    sqlite3_close(other);

    EXPECT_FALSE(file.commit({{"coins", 0}}));
    EXPECT_EQ(afterRestart(), (StoredValues{{"coins", 900}}));
}

struct UnwritableDisk : SqliteSaveFileTest {
    /// While obstructed the old state still loads and failures are logged once; afterwards the new state is saved.
    void playThrough(auto obstruct) {
        file.commit({{"coins", 900}});
        obstruct(true);
        engine::Store store(file);
        for (const auto& [key, value] : frame(1)) store.set(key, value);
        for (int tries = 0; tries < 5; ++tries) store.commit();
        const StoredValues meanwhile = afterRestart();
        obstruct(false);

        EXPECT_EQ(store.getInt("coins"), 900);
        EXPECT_EQ(meanwhile, (StoredValues{{"coins", 900}}));
        EXPECT_EQ(log.count(file.path().string()), 1);
        store.commit();
        EXPECT_EQ(afterRestart().size(), frame(1).size() + 1);
    }
};

TEST_F(UnwritableDisk, Full) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    playThrough([&](bool full) {
        // There is room for the journal, so the disk fills up halfway through the file itself.
        const rlimit limit{full ? 3 * 4096 : usual.rlim_cur, usual.rlim_max};
        std::signal(SIGXFSZ, full ? SIG_IGN : SIG_DFL);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    });
}

TEST_F(UnwritableDisk, ReadOnly) {
    constexpr uid_t kNobody = 65534;
    playThrough([&](bool readOnly) {
        // Permissions do not bind root.
        const bool root = getuid() == 0;
        ASSERT_TRUE(!root || seteuid(0) == 0);
        fs::permissions(file.path(), fs::perms(readOnly ? 0444 : 0644));
        fs::permissions(folder.path(), fs::perms(readOnly ? 0555 : 0755));
        ASSERT_TRUE(!root || !readOnly || seteuid(kNobody) == 0);
    });
}

}  // namespace
}  // namespace platform
