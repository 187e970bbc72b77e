#include "game/framework/pixels/ColorManager.h"

#include "engine/assets/Assets.h"

#include <cstring>
#include <utility>

namespace game {

namespace {

/// The alpha of a pixel that the fill under way has painted.
constexpr std::uint8_t kPainted = 254;
constexpr int kAlpha = 3;

void addNeighbours(std::vector<DRAWCOLOR>& list, int x, int y) {
    for (const DRAWCOLOR neighbour : {DRAWCOLOR{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        list.push_back(neighbour);
}

/// The first neighbours of a point that is not whole: the whole parts of the points one unit away from it.
void addNeighbours(std::vector<DRAWCOLOR>& list, Vec2 point) {
    for (const Vec2 neighbour : {point - Vec2{1, 0}, point + Vec2{1, 0}, point - Vec2{0, 1}, point + Vec2{0, 1}})
        list.push_back({wholePart(neighbour.x), wholePart(neighbour.y)});
}

}  // namespace

void ColorManager::addColorImage(Sprite& sprite, std::string_view file) {
    image_ = assets().image(file);
    sprite_ = sprite;
}

void ColorManager::drawColor(Vec2 point, Color colour) {
    if (sprite_ && fillAt(sprite_->toLocal(point), colour)) showFill();
}

void ColorManager::drawCircleColor(Vec2 point, Color colour) {
    if (!sprite_) return;
    for (const Vec2 offset : {Vec2{}, {-10, 0}, {0, 10}, {10, 0}, {0, -10}})
        fillAt(sprite_->toLocal(point) + offset, colour);
    showFill();
}

bool ColorManager::fillAt(Vec2 local, Color colour) {
    if (!onClickColor(wholePart(local.x), wholePart(local.y))) return false;
    decodeDrawImage(local, colour);
    return true;
}

void ColorManager::showFill() {
    showImage(*sprite_, image_);
    drawImageEnd();
}

bool ColorManager::onClickColor(int x, int y) {
    const std::uint8_t* pixel = isOnImage(image_, x, y) ? pixelAt(image_, x, y) : nullptr;
    if (!pixel || Color{pixel[0], pixel[1], pixel[2]} == kBlack) return false;
    picked_ = {pixel[0], pixel[1], pixel[2]};
    return true;
}

void ColorManager::decodeDrawImage(Vec2 point, Color colour) {
    std::vector<DRAWCOLOR> front;
    addNeighbours(front, point);
    while (!front.empty()) {
        for (const auto [x, y] : std::exchange(front, {})) {
            if (drawImage(x, y, colour)) addNeighbours(front, x, y);
        }
    }
}

bool ColorManager::drawImage(int x, int y, Color colour) {
    // Past the left or right edge lies the next or the last row, which the fill goes on into.
    std::uint8_t* pixel = pixelAt(image_, x, y);
    if (!pixel || Color{pixel[0], pixel[1], pixel[2], pixel[kAlpha]} != picked_) return false;
    colour.a = kPainted;
    std::memcpy(pixel, &colour, Image::kPixelBytes);
    return true;
}

void ColorManager::drawImageEnd() {
    for (std::size_t alpha = kAlpha; alpha < image_.bytes.size(); alpha += Image::kPixelBytes) {
        if (image_.bytes[alpha] == kPainted) image_.bytes[alpha] = 255;
    }
}

}  // namespace game
