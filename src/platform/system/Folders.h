#pragma once

#include <filesystem>

namespace platform {

/// Where the baked assets are: beside the folder that holds the game's library.
std::filesystem::path assetFolder();
/// Where the files are that answer in place of a server.
inline std::filesystem::path bundledFolder() { return assetFolder() / "bundled"; }

}  // namespace platform
