#pragma once

#include <filesystem>

namespace platform {

/// Where the baked assets are: beside the folder that holds the game's library.
std::filesystem::path assetFolder();

}  // namespace platform
