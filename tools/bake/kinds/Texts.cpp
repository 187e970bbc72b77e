/*
 * Turns a language's table of texts into a property list. While planning, the table is read and
 * its keys are compared with the English ones. The glyphs are checked later, when `make` runs on
 * its own copy of the table.
 */
#include "bake/Error.h"
#include "bake/Glyphs.h"
#include "bake/kinds/Kinds.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

/// The table whose keys all the others must have.
constexpr std::string_view kEnglish = "english.txt";

std::string trimmed(std::string_view text) {
    // The carriage return is here because getline leaves it at the end of lines from files with
    // Windows line ends.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

Values readTable(const Path& file, Sources& sources) {
    Values table;
    std::istringstream lines(sources.read(file));
    std::string line;
    // Blank lines and remarks count too, so the number in a message is the one that an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        // The first equals sign divides the line and later ones belong to the text: "sum = 1+1=2"
        // gives "sum" and "1+1=2". Without any, the text is empty and the line is refused below.
        const std::size_t equals = line.find('=');
        const std::string key = trimmed(line.substr(0, equals));
        const std::string text = equals == std::string::npos ? "" : trimmed(line.substr(equals + 1));
        if (key.empty() || text.empty()) fail("line {} of {} is not \"key = text\"", number, file.string());
        if (!table.emplace(key, text).second) fail("line {} of {} repeats the key \"{}\"", number, file.string(), key);
    }
    return table;
}

// Looks both ways, so a forgotten key fails as well as a misspelt or outdated one.
void requireSameKeys(const Values& table, const Values& english) {
    for (const auto& [key, text] : english) {
        if (!table.contains(key)) fail("the key \"{}\" of {} is missing", key, kEnglish);
    }
    for (const auto& [key, text] : table) {
        if (!english.contains(key)) fail("the key \"{}\" is not in {}", key, kEnglish);
    }
}

std::string propertyList(const Values& table) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    pugi::xml_node array = root.append_child("array");
    for (const auto& [key, text] : table) {
        pugi::xml_node entry = array.append_child("dict");
        entry.append_child("key").text() = "id";
        // The key must come before the text: planLayout's check takes the first `string` of an
        // entry for its key.
        entry.append_child("string").text() = key.c_str();
        entry.append_child("key").text() = "info";
        entry.append_child("string").text() = text.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

}  // namespace

Recipe planTexts(const Rule& rule, Sources& sources) {
    const Values table = readTable(rule.source, sources);
    requireSameKeys(table, readTable(resolve(rule.source, kEnglish), sources));

    Recipe recipe;
    recipe.outputs = {rule.output};
    // The English table is left out, since it decides whether planning succeeds but adds nothing
    // to the output.
    recipe.ingredients = sources.read(rule.source);
    recipe.make = [table] {
        for (const auto& [key, text] : table) requireGlyphs(text);
        return std::vector{propertyList(table)};
    };
    return recipe;
}

}  // namespace bake
