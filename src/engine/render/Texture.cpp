/*
 * Prepares a picture for drawing, once: `upload` fetches the pixels, finds the box round the ink,
 * crops to it, premultiplies, and hands the renderer the result and its smaller copies. `ink_`
 * records where that box lies in units, and `inkPlaceOf` maps points through it, so drawings can
 * go on using the units of the uncropped picture. When nothing is inked or the first upload fails,
 * `levels_` stays empty and the canvas skips the texture.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Two halvings leave a quarter of each side, so the border of 1 << 2 = 4 pixels is still one pixel
// wide in the smallest copy.
constexpr int kSmallerCopies = 2;
/// Pictures larger than this are backdrops, which are never shown small.
constexpr int kMostPixelsToShrink = 700'000;
/// The clear border kept round the ink, so that the edges of the smallest copy still blend.
constexpr int kBorder = 1 << kSmallerCopies;

/// Columns and rows of an image; the second of each pair is past the end.
struct PixelBox {
    int left, right, top, bottom;
};

const std::uint8_t* pixelAt(const Image& image, int column, int row) {
    return &image.bytes[(static_cast<std::size_t>(row) * image.width + column) * Image::kPixelBytes];
}

std::optional<PixelBox> inkOf(const Image& image) {
    // Starts inside out, so that the first inked row replaces every side; `right` is still 0
    // afterwards only if no row had ink.
    PixelBox ink{image.width, 0, image.height, 0};
    for (int row = 0; row < image.height; ++row) {
        const auto clear = [&](int column) { return pixelAt(image, column, row)[3] == 0; };
        int left = 0;
        int right = image.width;
        while (left < right && clear(left)) ++left;
        while (left < right && clear(right - 1)) --right;
        if (left < right) ink = {std::min(ink.left, left), std::max(ink.right, right), std::min(ink.top, row), row + 1};
    }
    if (ink.right == 0) return std::nullopt;
    return PixelBox{std::max(0, ink.left - kBorder), std::min(image.width, ink.right + kBorder),
                    std::max(0, ink.top - kBorder), std::min(image.height, ink.bottom + kBorder)};
}

Image cropped(Image image, PixelBox box) {
    if (box.right - box.left == image.width && box.bottom - box.top == image.height) return image;
    Image part = Image::filled(box.right - box.left, box.bottom - box.top, kTransparent);
    const std::size_t rowBytes = static_cast<std::size_t>(part.width) * Image::kPixelBytes;
    for (int row = box.top; row < box.bottom; ++row) {
        std::memcpy(&part.bytes[static_cast<std::size_t>(row - box.top) * rowBytes], pixelAt(image, box.left, row),
                    rowBytes);
    }
    return part;
}

// Averages blocks of two by two pixels and rounds odd sides up, so 5 columns become 3. The pixels
// must be premultiplied already, or the colour of clear pixels would bleed into the edges.
Image halved(const Image& image) {
    Image half = Image::filled((image.width + 1) / 2, (image.height + 1) / 2, kTransparent);
    std::uint8_t* out = half.bytes.data();
    for (int row = 0; row < image.height; row += 2) {
        for (int column = 0; column < image.width; column += 2) {
            const std::uint8_t* upper = pixelAt(image, column, row);
            const std::uint8_t* lower = pixelAt(image, column, std::min(row + 1, image.height - 1));
            // In a last column without a neighbour the offset is 0, so that pixel counts twice, as
            // the last row does through `lower`.
            const int next = column + 1 < image.width ? Image::kPixelBytes : 0;
            for (int i = 0; i < Image::kPixelBytes; ++i) {
                *out++ = static_cast<std::uint8_t>((upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4);
            }
        }
    }
    return half;
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += Image::kPixelBytes) {
        if (image.bytes[alpha] != 255) return false;
    }
    return true;
}

}  // namespace

TextureRef Texture::of(Image image) {
    const Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
    // Moves the pixels out, so it can give them only once; `upload` never calls it again.
    return std::make_shared<Texture>(size, [pixels = std::move(image)]() mutable { return std::move(pixels); });
}

void Texture::upload(Renderer& renderer) {
    // Emptying `fetch_` first marks the texture as prepared, even if what follows fails, and frees
    // what the function holds once it has run.
    Image image = std::exchange(fetch_, nullptr)();
    const std::optional<PixelBox> box = inkOf(image);
    if (!box || size_.width <= 0 || size_.height <= 0) return;

    density_ = static_cast<float>(image.width) / size_.width;
    const auto across = [&](int pixels) { return static_cast<float>(pixels) / density_; };
    const auto up = [&, rows = static_cast<float>(image.height)](int pixels) {
        return static_cast<float>(pixels) * size_.height / rows;
    };
    // Rows count from the top and units from the bottom: if the box ends at row 80 of 100, the ink
    // starts 20 rows up.
    ink_ = {across(box->left), up(image.height - box->bottom), across(box->right - box->left),
            up(box->bottom - box->top)};
    const Rect shown = ink_.intersection(ink_);
    whole_ = {shown, inkPlaceOf(shown.origin()), inkPlaceOf({shown.right(), shown.top()})};

    image = cropped(std::move(image), *box);
    opaque_ = isOpaque(image);
    if (!opaque_) image.premultiply();
    // Counted after cropping: 800 by 800 is 640,000 pixels and gets all three copies, while 1000
    // by 1000 gets one.
    const std::size_t copies = image.width * image.height <= kMostPixelsToShrink ? 1 + kSmallerCopies : 1;
    while (std::unique_ptr<Surface> surface = renderer.upload(image)) {
        levels_.push_back(std::move(surface));
        if (levels_.size() == copies) break;
        image = halved(image);
    }
}

Vec2 Texture::inkPlaceOf(Vec2 point) const {
    // With ink from x 10 to 50, x 30 gives 0.5, and x 60 gives 1.25, which is held at 1.
    return {std::clamp((point.x - ink_.x) / ink_.width, 0.0f, 1.0f),
            std::clamp((ink_.top() - point.y) / ink_.height, 0.0f, 1.0f)};
}

}  // namespace engine
