/*
 * Reads skeleton and atlas files once and keeps them by file name. Entries are never removed or
 * changed, and a map doesn't move its elements, so the pointers handed out stay valid as long as
 * the library. find() sees only what was loaded before.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class File>
const File* load(std::map<std::string, File, std::less<>>& files, std::string_view name, const auto& parse) {
    if (const auto known = files.find(name); known != files.end()) return &known->second;
    const std::optional<std::string> content = assets().read(name);
    try {
        // Parsing comes before emplace(), so a file that fails leaves no entry and is read anew at
        // the next call.
        return content ? &files.emplace(name, parse(*content)).first->second : nullptr;
    } catch (const std::runtime_error& error) {
        assets().reportMalformed(name, error.what());
        return nullptr;
    }
}

}  // namespace

const SkeletonFile* SkeletonLibrary::loadSkeleton(std::string_view file) {
    return load(skeletons_, file, SkeletonFile::parse);
}

const AtlasFile* SkeletonLibrary::loadAtlas(std::string_view file) {
    return load(atlases_, file, [file](std::string_view json) {
        AtlasFile atlas = AtlasFile::parse(json);
        // "ui/hero_tex.json" puts "ui/" in front. Without a slash, npos + 1 is 0 and nothing is
        // added.
        atlas.picture.insert(0, file.substr(0, file.rfind('/') + 1));
        return atlas;
    });
}

SkeletonLibrary::Figure SkeletonLibrary::find(std::string_view armature) const {
    for (const auto& [file, skeleton] : skeletons_) {
        const auto found = std::ranges::find(skeleton.armatures, armature, &Armature::name);
        if (found == skeleton.armatures.end()) continue;
        // The atlas is matched by the name inside the files, not by file name.
        const auto atlas = std::ranges::find(atlases_, skeleton.name, [](const auto& one) { return one.second.name; });
        return {&*found, atlas == atlases_.end() ? nullptr : &atlas->second};
    }
    return {};
}

SkeletonLibrary& skeletons() { return Engine::current().single<SkeletonLibrary>(); }

}  // namespace engine
