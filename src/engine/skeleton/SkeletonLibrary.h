#pragma once

#include "engine/skeleton/SkeletonFile.h"

namespace engine {

/// The skeletons and atlases that have been read. They stay for the rest of the run; their pictures wait to be shown.
class SkeletonLibrary {
public:
    /// Reads a "_ske.json" file, unless it was read before. One that is missing or malformed is reported, and gives
    /// none.
    const SkeletonFile* loadSkeleton(std::string_view file);
    /// Reads a "_tex.json" file likewise.
    const AtlasFile* loadAtlas(std::string_view file);

    /// An armature and its pictures.
    struct Figure {
        const Armature* armature = nullptr;
        const AtlasFile* atlas = nullptr;
    };
    /// The armature of that name and the atlas of its file, as far as they have been read.
    Figure find(std::string_view armature) const;

private:
    std::map<std::string, SkeletonFile, std::less<>> skeletons_;
    std::map<std::string, AtlasFile, std::less<>> atlases_;
};

/// The current engine's library.
SkeletonLibrary& skeletons();

}  // namespace engine
