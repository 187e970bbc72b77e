#include "OtherFile.h"
#include "support/EngineTest.h"

#include <vector>

using namespace engine;

namespace {

/// This file's own class, whose name another file gives a class of its own.
struct Tally {
    int count = 0;
};

using SingleTest = EngineTest;

TEST_F(SingleTest, EachFilesOwnClassHasAnObjectOfItsOwn) {
    Tally& tally = engine.single<Tally>();
    tally.count = 3;
    const OtherFilesSingles other = otherFilesSingles();

    EXPECT_NE(other.tally, &tally);
    EXPECT_EQ(other.counted, 0);
    EXPECT_NE(other.tallies, &engine.single<std::vector<Tally>>());
    EXPECT_EQ(other.tally, otherFilesSingles().tally);
    EXPECT_EQ(&engine.single<Tally>(), &tally);
    EXPECT_EQ(tally.count, 3);
}

}  // namespace
