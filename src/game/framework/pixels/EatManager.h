#pragma once

#include "game/framework/pixels/Pixels.h"

namespace game {

/// Bites holes into pictures.
class EatManager : public Singleton<EatManager> {
public:
    /// Bites a disc, a square or an oblong, by chance, out of that picture, which the sprite shows.
    void onEat(Sprite& sprite, std::string_view file, const Touch& touch, int size);
    /// Clears one pixel of the picture that was bitten last.
    void onChangeRGB(int x, int y);
    Image& getEatImageIcon(std::string_view file) { return images_.get(file); }
    /// Undoes every bite.
    void clearEatImage() { images_.reloadAll(); }

private:
    ImageCache images_;
    Image* bitten_ = nullptr;
};

}  // namespace game
