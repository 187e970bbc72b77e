#pragma once

#include "bake/Files.h"

#include <vector>

namespace bake {

/// How a contact sheet is laid out.
struct SheetStyle {
    /// The side of the square that each picture gets.
    int cell = 180;
    /// Only the pictures in whose path this regular expression is found.
    std::string filter;
};

/// A PNG that shows the pictures among `files` of `folder` side by side, each with its name and size.
std::string contactSheet(const Path& folder, std::vector<std::string> files, const SheetStyle& style);

}  // namespace bake
