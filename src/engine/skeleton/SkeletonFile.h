#pragma once

#include "engine/skeleton/Armature.h"

#include <map>
#include <string_view>

// Reading a skeleton's pair of files. Both functions throw std::runtime_error, saying what is wrong.
namespace engine {

/// What a "_ske.json" file holds.
struct SkeletonFile {
    /// Its atlas has the same name.
    std::string name;
    std::vector<Armature> armatures;

    static SkeletonFile parse(std::string_view json);
};

/// What a "_tex.json" file holds.
struct AtlasFile {
    std::string name;
    /// The picture's file. It is written from this file's folder, which the library puts in front.
    std::string picture;
    /// Measured from the picture's top left corner, downward.
    std::map<std::string, Rect> regions;

    static AtlasFile parse(std::string_view json);
};

}  // namespace engine
