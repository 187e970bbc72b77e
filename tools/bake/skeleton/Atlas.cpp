#include "bake/skeleton/Atlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

/// Keeps a turned part's edges smooth, and its neighbours' colours away from them.
constexpr int kRim = 1;

/// Cuts on whole units, so that halving the atlas gives the same pixels as halving the picture would.
Area cutOf(const engine::Image& picture) {
    const Area ink = paintedArea(picture);
    const int left = ink.x / 2 - kRim, top = ink.y / 2 - kRim;
    return {left, top, (ink.x + ink.width + 1) / 2 + kRim - left, (ink.y + ink.height + 1) / 2 + kRim - top};
}

/// Lays the regions in rows, tallest first, and gives the area that they take.
Area shelve(std::vector<Atlas::Region>& regions) {
    std::vector<Atlas::Region*> order;
    int widest = 0, surface = 0;
    for (Atlas::Region& region : regions) {
        order.push_back(&region);
        widest = std::max(widest, region.cut.width);
        surface += region.cut.width * region.cut.height;
    }
    std::ranges::stable_sort(order, std::greater{}, [](const Atlas::Region* region) { return region->cut.height; });
    const int room = std::max(widest, int(1.3 * std::sqrt(surface)));

    Area taken;
    int x = 0, y = 0;
    for (Atlas::Region* region : order) {
        if (x + region->cut.width > room) {
            x = 0;
            y = taken.height;
        }
        region->place = {x, y, region->cut.width, region->cut.height};
        x += region->cut.width;
        taken.width = std::max(taken.width, x);
        taken.height = std::max(taken.height, y + region->cut.height);
    }
    return taken;
}

}  // namespace

Atlas Atlas::pack(const std::vector<engine::Image>& pictures) {
    Atlas atlas;
    for (const engine::Image& picture : pictures) atlas.regions.push_back({.cut = cutOf(picture)});
    const Area size = shelve(atlas.regions);
    atlas.image = engine::Image::filled(2 * size.width, 2 * size.height, {0, 0, 0, 0});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [cut, place] = atlas.regions[i];
        for (int y = 0; y < 2 * cut.height; ++y) {
            for (int x = 0; x < 2 * cut.width; ++x) {
                atlas.image.setPixel(2 * place.x + x, 2 * place.y + y, pictures[i].pixel(2 * cut.x + x, 2 * cut.y + y));
            }
        }
    }
    return atlas;
}

}  // namespace bake
