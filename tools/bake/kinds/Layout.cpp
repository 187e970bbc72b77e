/*
 * Bakes a layout by passing its source through unchanged, once it has stood up to the checks.
 * Parsing happens while planning, and `make` looks only at the lettering. What depends on other
 * rules' results waits for `check`, which gets the catalogue: assets first, then text keys, then
 * includes. Both lambdas share one parsed tree.
 */
#include "bake/Error.h"
#include "bake/Glyphs.h"
#include "bake/kinds/Kinds.h"
#include "engine/layout/LayoutFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace bake {
namespace {

using engine::LayoutElement;

/// Where the game looks for an asset, in turn.
constexpr const char* kSearchPaths[] = {"", "common/", "sound/", "particle/"};
// Only this table is searched, as planTexts refuses a language whose keys differ from the English
// ones.
constexpr const char* kEnglishTable = "language/language_yingyu.xml";

void forEachElement(const LayoutElement& element, const std::function<void(const LayoutElement&)>& visit) {
    visit(element);
    for (const LayoutElement& child : element.children) forEachElement(child, visit);
}

// The first folder that has the file wins: for "hat.png", "hat.png" itself is tried before
// "common/hat.png".
std::optional<std::string> locate(const std::string& file, const Catalogue& catalogue) {
    for (const char* folder : kSearchPaths) {
        if (catalogue.has(folder + file)) return folder + file;
    }
    return {};
}

void requireAssets(const LayoutElement& root, const Catalogue& catalogue) {
    // The set names a missing file once, however many elements use it, and all missing files go
    // into one message.
    std::set<std::string> files;
    forEachElement(root, [&](const LayoutElement& element) {
        files.insert(element.file);
        for (const engine::Track& track : element.tracks) {
            for (const engine::Track::Key& key : track.keys) files.insert(key.image);
        }
    });
    std::string missing;
    for (const std::string& file : files) {
        if (!file.empty() && !locate(file, catalogue)) missing += (missing.empty() ? "" : ", ") + file;
    }
    if (!missing.empty()) fail("no rule makes {}", missing);
}

void requireTexts(const LayoutElement& root, const Catalogue& catalogue) {
    pugi::xml_document table;
    forEachElement(root, [&](const LayoutElement& element) {
        if (element.key.empty()) return;
        // Read at the first element with a key, so a layout without keys does not need the table
        // at all.
        if (!table.first_child()) table.load_string(catalogue.read(kEnglishTable).c_str());
        // child_value takes the first `string` of an entry, which is the key, not the text. The
        // propertyList of Texts.cpp must keep writing them in that order.
        const auto defines = [&](pugi::xml_node entry) { return element.key == entry.child_value("string"); };
        if (!table.child("plist").child("array").find_child(defines)) fail("no text has the key \"{}\"", element.key);
    });
}

/// Follows the includes, of which `outer` are those on the way here.
void checkIncludes(const LayoutElement& root, const Catalogue& catalogue, const std::set<std::string>& outer) {
    forEachElement(root, [&](const LayoutElement& element) {
        if (element.kind != LayoutElement::Kind::Include) return;
        const auto file = locate(element.file, catalogue);
        if (!file) fail("no rule makes the layout \"{}\"", element.file);
        // Each include gets its own copy of the way, so two siblings may include the same file,
        // while a file that leads back to itself fails. That failure is also what ends the
        // recursion in a circle.
        std::set<std::string> way = outer;
        if (!way.insert(*file).second) fail("{} includes itself", *file);
        const LayoutElement included = engine::parseLayout(catalogue.read(*file));
        for (const std::string& name : element.only) {
            const auto named = [&](const LayoutElement& child) { return child.name == name; };
            if (std::ranges::none_of(included.children, named)) fail("{} has no child \"{}\"", *file, name);
        }
        checkIncludes(included, catalogue, way);
    });
}

}  // namespace

Recipe planLayout(const Rule& rule, Sources& sources) {
    const std::string& text = sources.read(rule.source);
    const auto root = std::make_shared<const LayoutElement>(engine::parseLayout(text));
    return {.outputs = {rule.output},
            .ingredients = text,
            .make =
                [=] {
                    forEachElement(*root, [](const LayoutElement& element) { requireGlyphs(element.text); });
                    return std::vector{text};
                },
            .check =
                [=](const Catalogue& catalogue) {
                    requireAssets(*root, catalogue);
                    requireTexts(*root, catalogue);
                    checkIncludes(*root, catalogue, {rule.output});
                }};
}

}  // namespace bake
