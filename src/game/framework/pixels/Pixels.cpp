/*
 * Serves decoded pictures by name and hands them to sprites; a reload assigns into the stored
 * Image, so references from get stay valid until clear.
 */
#include "game/framework/pixels/Pixels.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Sprite.h"

namespace game {

int wholePart(float coordinate) {
    constexpr float kFarthest = 2 * Image::kLargestSide;
    // Clamping first keeps the cast in range: 2.9 gives 2, and NaN gives -kFarthest because fmax
    // returns its other operand.
    return static_cast<int>(std::fmin(std::fmax(coordinate, -kFarthest), kFarthest));
}

void showImage(Sprite& sprite, const Image& image) {
    if (!image.empty()) sprite.setTexture(Texture::of(image));
}

Image& ImageCache::get(std::string_view file) {
    const auto known = images_.find(file);
    return known != images_.end() ? known->second : images_.emplace(file, assets().image(file)).first->second;
}

void ImageCache::reload(std::string_view file, std::string_view source) {
    if (const auto known = images_.find(file); known != images_.end()) known->second = assets().image(source);
}

void ImageCache::reloadAll() {
    for (auto& [file, image] : images_) image = assets().image(file);
}

}  // namespace game
