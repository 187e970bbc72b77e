/*
 * Loads an SVG source, fills in its blanks and indexes what other code looks up in it: ids, style
 * text and borrowed files. SvgFile::load builds a key from the path and the values that matter,
 * and parse runs for a key through Sources::once. The indexed nodes are handles into the document,
 * so they are valid only as long as it is.
 */
#include "bake/drawing/SvgFile.h"

#include "bake/Error.h"
#include "bake/Manifest.h"

#include <algorithm>

namespace bake {
namespace {

// Numeric references keep a value from breaking the markup, in text as well as in attributes of
// either quote: & becomes &#38;.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const bool special = std::string_view("<>&\"'").find(letter) != text.npos;
        result += special ? engine::format("&#{};", int(letter)) : std::string(1, letter);
    }
    return result;
}

void index(SvgFile& file, pugi::xml_node node) {
    const std::string_view name = node.name();
    if (node.type() == pugi::node_pi && name == "use") {
        for (const auto& other : split(node.value(), " \t\r\n")) file.borrowed.push_back(resolve(file.path, other));
    } else if (name == "style") {
        for (const pugi::xml_node text : node) file.styles += text.value();
    } else if (const auto id = node.attribute("id"); id && !file.ids.emplace(id.value(), node).second) {
        fail("{} has the id \"{}\" twice", file.path.string(), id.value());
    }
    for (const pugi::xml_node child : node) index(file, child);
}

SvgFile parse(const Path& path, const std::string& text) {
    SvgFile file{.path = path};
    const auto result =
        file.document.load_string(text.c_str(), pugi::parse_default | pugi::parse_pi | pugi::parse_ws_pcdata);
    if (!result) {
        // The line is one more than the line breaks before the error: after two of them it is 3.
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        fail("{}:{}: {}", path.string(), line, result.description());
    }
    if (std::string_view(file.root().name()) != "svg") fail("{} is no SVG drawing", path.string());
    // Starts at the document, not at its root element, so that a `<?use?>` line above `<svg>` is
    // found too.
    index(file, file.document);
    return file;
}

}  // namespace

const SvgFile& SvgFile::load(const Path& path, const Values& values, Sources& sources) {
    const std::string& text = sources.read(path);
    std::string key = "drawing " + path.string();
    Values used;
    for (const auto& [name, value] : values) {
        // A value whose blank is not in the text stays out of the key, so rules that differ only
        // in such values share one parsed file.
        if (text.find("{" + name + "}") == text.npos) continue;
        used[name] = escaped(value);
        key += "\n" + name + "=" + value;
    }
    return sources.once<SvgFile>(key, [&] { return parse(path, fillIn(text, used)); });
}

}  // namespace bake
