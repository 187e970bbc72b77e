/*
 * Turns one section of a particle source into a property list. Blanks are filled first, then the
 * section is read and written as XML, all while planning. `make` merely hands that XML over, and
 * `check` asks the catalogue for the pictures it names.
 */
#include "bake/Error.h"
#include "bake/kinds/Kinds.h"
#include "engine/particles/ParticleFile.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

/// The settings under the heading `[name]`; with no name, those before any heading.
Values readSection(const std::string& text, const std::string& name) {
    Values settings;
    // With an empty name this matches from the start, so the lines above the first heading are
    // read.
    std::string heading = "[]";
    for (const std::string& line : split(text, "\r\n")) {
        if (line.starts_with('[')) heading = line.substr(0, line.find(']') + 1);
        if (line.starts_with('[') || line.starts_with('#') || heading != "[" + name + "]") continue;
        for (const std::string& setting : split(line, ";")) {
            // The first word is the key and the rest of the setting its value: "speed 20 5" gives
            // "speed" and "20 5". A key that stands alone gets an empty value.
            std::istringstream words(setting);
            std::string key;
            std::string value;
            if (!(words >> key)) continue;
            std::getline(words >> std::ws, value);
            if (!settings.emplace(key, value).second) fail("\"{}\" is set twice", key);
        }
    }
    if (settings.empty()) fail("nothing stands under [{}]", name);
    return settings;
}

std::string propertyList(const Values& settings) {
    pugi::xml_document document;
    pugi::xml_node dictionary = document.append_child("plist").append_child("dict");
    for (const auto& [key, value] : settings) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child("string").text() = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

}  // namespace

Recipe planParticle(const Rule& rule, Sources& sources) {
    const std::string text = fillIn(fillIn(sources.read(rule.source), rule.options), rule.counters);
    const std::string xml = propertyList(readSection(text, rule.fragment));
    return {.outputs = {rule.output},
            .ingredients = xml,
            .make = [xml] { return std::vector{xml}; },
            .check =
                [pictures = engine::parseParticles(xml).pictures](const Catalogue& catalogue) {
                    for (const std::string& picture : pictures) {
                        if (!catalogue.has(picture)) fail("no rule makes {}", picture);
                    }
                }};
}

}  // namespace bake
