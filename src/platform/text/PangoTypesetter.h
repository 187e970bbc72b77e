#pragma once

#include "engine/ports/Typesetter.h"

#include <memory>

namespace platform {

/// Sets text with Pango and paints it with cairo.
class PangoTypesetter : public engine::Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    engine::Size measure(std::string_view text, const engine::TextStyle& style) override;
    /// An image that would be longer than `Image::kLargestSide` is painted at a lower density.
    engine::Image paint(std::string_view text, const engine::TextStyle& style, float density) override;

private:
    struct Fonts;

    std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform
