#include "bake/Error.h"
#include "bake/kinds/Kinds.h"

#include <pugixml.hpp>

namespace bake {

Recipe planLayout(const Rule& rule, Sources& sources) {
    const std::string& text = sources.read(rule.source);
    return {.outputs = {rule.output}, .ingredients = text, .make = [text] {
                pugi::xml_document document;
                if (const auto result = document.load_string(text.c_str()); !result) fail("{}", result.description());
                return std::vector{text};
            }};
}

}  // namespace bake
