/*
 * Checks a key-value store against a save file that is kept in memory. The store reads the values
 * that load returns, gathers what is set, and hands the changes over in one commit; the fake notes
 * each successful commit for comparison.
 */
#include "engine/services/Store.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

struct RecordingSaveFile : SaveFile {
    StoredValues load() override { return {{"coins", 40}, {"hat", true}, {"huge", 1LL << 40}, {"tiny", -(1LL << 40)}}; }
    bool commit(const StoredValues& changes) override {
        // A refused commit leaves no trace here, so the list holds just what a real file would
        // have kept.
        if (works) commits.push_back(changes);
        return works;
    }

    bool works = true;
    std::vector<StoredValues> commits;
};

TEST(Store, FallsBackOnlyForAbsentKeysAndClampsAbsurdNumbers) {
    RecordingSaveFile file;
    Store store(file);
    store.setBool("music", false);

    EXPECT_EQ(store.getInt("coins", 7), 40);
    EXPECT_EQ(store.getInt("gems", 7), 7);
    // A stored false is a value, not an absent key, so the fallback of true must not win.
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_TRUE(store.getBool("sound", true));
    EXPECT_EQ(store.getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("tiny"), std::numeric_limits<int>::min());
}

TEST(Store, CommitsWhatChangedTogetherAndOnlyOnce) {
    RecordingSaveFile file;
    Store store(file);
    // Setting 40 over a loaded 40 is no change, so the first commit writes nothing. The same holds
    // for the hat below, and the third commit finds nothing new.
    store.setInt("coins", 40);
    store.commit();
    store.setInt("coins", 10);
    store.setBool("hat", true);
    store.setBool("dress", true);
    store.commit();
    store.commit();

    EXPECT_EQ(file.commits, (std::vector<StoredValues>{{{"coins", 10}, {"dress", true}}}));
}

TEST(Store, KeepsWhatFailedForTheNextCommitAndLogsOnce) {
    const LogCapture log;
    RecordingSaveFile file;
    Store store(file);
    file.works = false;
    store.setBool("dress", true);
    for (int coins = 1; coins <= 5; ++coins) {
        store.setInt("coins", coins);
        store.commit();
    }
    EXPECT_EQ(log.lines.size(), 1u);

    file.works = true;
    // Nothing is set between the failures and this commit, yet it carries the dress and the latest
    // coins, 5, as one set of changes.
    store.commit();
    EXPECT_EQ(file.commits, (std::vector<StoredValues>{{{"coins", 5}, {"dress", true}}}));
}

}  // namespace
}  // namespace engine
