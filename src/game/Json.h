#pragma once

#include <rapidjson/document.h>

namespace game {

using Json = rapidjson::Value;

/// The member of that name in a server's answer. Null when there is none, or when this is no object.
inline const Json& memberOf(const Json& object, const char* name) {
    static const Json kNull;
    if (!object.IsObject()) return kNull;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? kNull : member->value;
}

}  // namespace game
