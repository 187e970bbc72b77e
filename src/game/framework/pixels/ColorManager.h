#pragma once

#include "engine/scene/Sprite.h"
#include "game/framework/pixels/Pixels.h"

namespace game {

/// A pixel that a fill has yet to look at.
struct DRAWCOLOR {
    int x, y;
};

/// Fills the touched area of a picture with a colour, as in a colouring book. Black lines are never filled, and an area
/// that meets the left or right side goes on into the row beside it, as the picture's bytes run.
class ColorManager : public Singleton<ColorManager> {
public:
    /// Takes up that picture, which the sprite shows, in place of the one before.
    void addColorImage(Sprite& sprite, std::string_view file);
    const Image& image() const { return image_; }

    /// Fills the area under a point of the world.
    void drawColor(Vec2 point, Color colour);
    /// Fills the areas under the point and ten units to each side of it, which suits a small finger.
    void drawCircleColor(Vec2 point, Color colour);

    /// Picks the colour of that pixel as the one to replace, and tells whether it can be filled.
    bool onClickColor(int x, int y);
    /// Fills outward from a point of the picture.
    void decodeDrawImage(Vec2 point, Color colour);
    /// Paints one pixel if it has the picked colour and is not yet marked as painted, and tells whether it did.
    bool drawImage(int x, int y, Color colour);
    /// Takes the marks off again.
    void drawImageEnd();

private:
    bool fillAt(Vec2 local, Color colour);
    void showFill();

    Image image_;
    Weak<Sprite> sprite_;
    Color picked_;
};

}  // namespace game
