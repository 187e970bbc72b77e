#pragma once

#include "bake/Files.h"
#include "bake/Text.h"

namespace bake {

/// One thing to make. A manifest's line with `each` or `colours` gives several.
struct Rule {
    std::string kind;
    /// The path that the game asks for.
    std::string output;
    /// The source file, from the art folder.
    Path source;
    /// What follows the source's "#".
    std::string fragment;
    /// The options as written, but with a named box spelled out and a colour added to `class`.
    Values options;
    /// What `{n}`, `{c}` and `{v}` stand for.
    Values counters;
    /// The manifest, from the art folder.
    Path manifest;
    int line = 0;

    /// An option's value, or `fallback` if the rule does not have it.
    std::string option(std::string_view name, std::string_view fallback = {}) const;
    /// An option that is one number.
    float number(std::string_view name, float fallback) const;
};

/// Something wrong with a manifest's line or with its source.
struct Problem {
    Path manifest;
    int line = 0;
    std::string message;
};

/// The rules of every manifest below `art`, in a fixed order. Lines that cannot be read go to `problems`.
std::vector<Rule> readManifests(const Path& art, std::vector<Problem>& problems);

/// The file that `name` means when it stands in `file`: beside it, or from the art folder if it starts with "/".
Path resolve(const Path& file, std::string_view name);

}  // namespace bake
