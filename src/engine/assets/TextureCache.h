#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace engine {

class Assets;

/// Makes one texture of each picture file, and shares it.
class TextureCache {
public:
    /// With `sharp`, a picture's "@2x" twin is drawn in its place.
    TextureCache(Assets& assets, bool sharp) : assets_(assets), sharp_(sharp) {}

    /// The texture of a PNG file, whose size is that of the picture at one pixel a unit. None when the file is missing
    /// or malformed.
    TextureRef get(std::string_view file);
    /// Frees the textures that nothing shows.
    void purge();
    std::size_t count() const { return textures_.size(); }

private:
    Assets& assets_;
    bool sharp_;
    std::map<std::string, TextureRef, std::less<>> textures_;
};

}  // namespace engine
