// Another source file of the game, with a class of its own that has the name of the test's class but not its layout.

#include "OtherFile.h"

#include "engine/Engine.h"

#include <array>
#include <numeric>
#include <vector>

namespace {

/// Larger than the test's class of this name, so that the test's object, taken for this one, is read past its end.
struct Tally {
    std::array<long, 8> counts{};
};

}  // namespace

OtherFilesSingles otherFilesSingles() {
    engine::Engine& engine = engine::Engine::current();
    const Tally& tally = engine.single<Tally>();
    return {&tally, &engine.single<std::vector<Tally>>(),
            std::accumulate(tally.counts.begin(), tally.counts.end(), 0L)};
}
