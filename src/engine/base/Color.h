#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and alpha, a byte each.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// The opaque colour written as 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    constexpr bool operator==(const Color&) const = default;
    /// The colour seen through another.
    constexpr Color operator*(Color other) const {
        if (*this == Color{}) return other;
        return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
    }
    /// The colour with red, green and blue multiplied by alpha, as the renderer takes it.
    constexpr Color premultiplied() const {
        // Most of what is drawn is opaque, which multiplies by one.
        return a == 255 ? *this : Color{scaled(r, a), scaled(g, a), scaled(b, a), a};
    }
    /// The colour made as much fainter as `opacity` is below 255.
    constexpr Color faded(std::uint8_t opacity) const { return {r, g, b, scaled(a, opacity)}; }

private:
    static constexpr std::uint8_t scaled(int value, int by) {
        return static_cast<std::uint8_t>((value * by + 127) / 255);
    }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
