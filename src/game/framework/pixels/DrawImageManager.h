#pragma once

#include "game/framework/pixels/Pixels.h"

#include <algorithm>
#include <vector>

namespace game {

/// How a brush picture meets the picture that is painted on.
enum DRAWTYPE : int {
    DRAW_COPY,   ///< takes its place
    DRAW_COVER,  ///< covers it in the middle of the brush, and less toward the rim
    DRAW_CLEAR,  ///< draws it two fifths of the way toward the brush
};

/// One dab of the brush: the pixels from `left` to `right` and `bottom` to `top`, or only those in the brush's circle.
struct DrawRect {
    int left, right, bottom, top;
    int centreX, centreY;
    bool circular;
};

/// What the brush painter works with: its pictures, its brush, and the dabs of one move.
class DrawImageManager {
public:
    /// The picture that is painted on.
    GAME_PROPERTY(Image*, InitImage);
    /// The picture that is painted with.
    GAME_PROPERTY(Image*, DrawImage);
    /// Whether the way from the point before is painted too.
    GAME_PROPERTY(bool, IsAuto);
    GAME_PROPERTY(int, Radius);
    GAME_PROPERTY(DRAWTYPE, DrawType);
    /// The moves since the sprite was last given the picture.
    GAME_PROPERTY(int, DrawLockNum);

    Image& getInitImageIcon(std::string_view file) { return bases_.get(file); }
    /// Brushes are kept apart, so that a picture can be its own untouched brush.
    Image& getDrawImageIcon(std::string_view file) { return brushes_.get(file); }

protected:
    /// Calls `paint(dab, x, y)` for every point of every dab that lies on the picture.
    template <class Paint>
    void forEachPoint(Paint paint) {
        changed_ = false;
        const Image* base = getInitImage();
        if (!base || !getDrawImage()) return;
        for (const DrawRect& dab : dabs_) {
            for (int y = std::max(0, dab.bottom); y <= std::min(base->height, dab.top); ++y) {
                for (int x = std::max(0, dab.left); x <= std::min(base->width, dab.right); ++x) {
                    const int across = x - dab.centreX;
                    const int up = y - dab.centreY;
                    if (!dab.circular || across * across + up * up < getRadius() * getRadius()) paint(dab, x, y);
                }
            }
        }
    }

    /// Replaces each byte of one pixel by `rule(base byte, brush byte)`.
    template <class Rule>
    void blend(int x, int y, Rule rule) {
        std::uint8_t* base = pixelAt(*getInitImage(), x, y);
        if (!base) return;
        const auto index = static_cast<std::size_t>(base - getInitImage()->bytes.data());
        if (index >= getDrawImage()->bytes.size()) return;
        const std::uint8_t* brush = &getDrawImage()->bytes[index];
        for (int i = 0; i < Image::kPixelBytes; ++i) base[i] = static_cast<std::uint8_t>(rule(base[i], brush[i]));
        changed_ = true;
    }

    std::vector<DrawRect> dabs_;
    ImageCache bases_;
    ImageCache brushes_;
    /// Whether the last pass painted any pixel.
    bool changed_ = false;
};

/// Adds the pass of `DRAW_CLEAR`.
class DrawClearManager : public DrawImageManager {
public:
    void drawClearData();
    void drawClearImage(int x, int y);
};

/// Adds the pass of `DRAW_COVER`.
class DrawCoverManager : public DrawClearManager {
public:
    void drawCoverData();
    void drawCoverImage(const DrawRect& dab, int x, int y);
};

/// Adds the pass of `DRAW_COPY`.
class DrawCopyManager : public DrawCoverManager {
public:
    void drawCopyData();
    void drawCopyImage(int x, int y);
};

}  // namespace game
