#pragma once

#include "bake/Sources.h"
#include "bake/Text.h"

#include <pugixml.hpp>

#include <unordered_map>

namespace bake {

/// One parsed SVG source with its blanks filled in.
struct SvgFile {
    Path path;
    pugi::xml_document document;
    std::unordered_map<std::string, pugi::xml_node> ids;
    /// The text of all its style sheets.
    std::string styles;
    /// The files that its `<?use?>` lines name.
    std::vector<Path> borrowed;

    pugi::xml_node root() const { return document.document_element(); }

    /// Reads the file, or shares it with the rules that have filled it in alike.
    static const SvgFile& load(const Path& path, const Values& values, Sources& sources);
};

}  // namespace bake
