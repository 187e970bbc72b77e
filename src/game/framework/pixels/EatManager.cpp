#include "game/framework/pixels/EatManager.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Bite {
    /// How far it reaches from its middle, in sizes.
    Vec2 reach;
    bool round = false;
};

constexpr Bite kBites[] = {{{1, 1}, true}, {{1, 1}}, {{2, 1}}, {{1, 2}}};

}  // namespace

void EatManager::onEat(Sprite& sprite, std::string_view file, const Touch& touch, int size) {
    bitten_ = &getEatImageIcon(file);
    const Bite& bite = kBites[chance().below(std::ssize(kBites))];
    const Vec2 middle = sprite.toLocal(touch.location);
    const Vec2 reach = bite.reach * static_cast<float>(size);
    // The last column and row are the whole numbers up to the far edges, also left of or below the picture.
    const int lastX = wholePart(std::floor(middle.x + reach.x));
    const int lastY = wholePart(std::floor(middle.y + reach.y));
    for (int x = wholePart(middle.x - reach.x); x <= lastX; ++x) {
        for (int y = wholePart(middle.y - reach.y); y <= lastY; ++y) {
            const Vec2 apart = Vec2{static_cast<float>(x), static_cast<float>(y)} - middle;
            if (isOnImage(*bitten_, x, y) && (!bite.round || apart.x * apart.x + apart.y * apart.y < reach.x * reach.x))
                onChangeRGB(x, y);
        }
    }
    showImage(sprite, *bitten_);
}

void EatManager::onChangeRGB(int x, int y) {
    if (std::uint8_t* pixel = bitten_ ? pixelAt(*bitten_, x, y) : nullptr) std::fill_n(pixel, Image::kPixelBytes, 0);
}

}  // namespace game
