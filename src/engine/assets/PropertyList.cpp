/*
 * Parses XML property lists with pugixml into flat dictionaries of text. `rootOf` loads the
 * document and checks its root, and `dictionaryOf` then pairs each key with the element after it.
 */
#include "engine/assets/PropertyList.h"

#include "engine/base/Format.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace engine {

namespace {

// The caller owns the document, because the returned node is only a handle into it.
pugi::xml_node rootOf(pugi::xml_document& document, std::string_view xml, const char* kind) {
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child("plist").child(kind);
    if (!root) throw std::runtime_error(format("it is no property list with a <{}> at its root", kind));
    return root;
}

Dictionary dictionaryOf(pugi::xml_node dict) {
    Dictionary dictionary;
    for (const pugi::xml_node key : dict.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        // The last key's missing sibling is a null node, whose name is empty.
        if (kind.empty() || kind == "key") throw std::runtime_error(format("\"{}\" has no value", key.child_value()));
        // `<true/>` and `<false/>` carry their value in the name. A key that occurs twice keeps
        // its last value.
        dictionary[key.child_value()] = kind == "true" || kind == "false" ? kind : value.child_value();
    }
    return dictionary;
}

}  // namespace

Dictionary parseDictionary(std::string_view xml) {
    pugi::xml_document document;
    return dictionaryOf(rootOf(document, xml, "dict"));
}

std::vector<Dictionary> parseDictionaries(std::string_view xml) {
    pugi::xml_document document;
    std::vector<Dictionary> dictionaries;
    // Elements of other kinds in the array are skipped.
    for (const pugi::xml_node dict : rootOf(document, xml, "array").children("dict")) {
        dictionaries.push_back(dictionaryOf(dict));
    }
    return dictionaries;
}

}  // namespace engine
