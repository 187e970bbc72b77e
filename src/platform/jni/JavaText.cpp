/*
 * Converts texts through GLib, whose results are freed with g_free when their holders go out of
 * scope.
 */
#include "platform/jni/JavaText.h"

#include <glib.h>

#include <memory>
#include <vector>

namespace platform {

namespace {
template <class T>
using Allocated = std::unique_ptr<T, decltype(&g_free)>;
}

std::string fromJava(JNIEnv& java, jstring text) {
    if (!text) return {};
    const jsize length = java.GetStringLength(text);
    // The extra unit keeps data() from being null for an empty string.
    std::vector<jchar> units(static_cast<std::size_t>(length) + 1);
    java.GetStringRegion(text, 0, length, units.data());
    const Allocated<char> bytes(g_utf16_to_utf8(units.data(), length, nullptr, nullptr, nullptr), g_free);
    // Null here means that the conversion failed, as it does for half a surrogate pair.
    return bytes ? bytes.get() : "";
}

jstring toJava(JNIEnv& java, std::string_view text) {
    const Allocated<char> valid(g_utf8_make_valid(std::string(text).c_str(), -1), g_free);
    glong length = 0;
    const Allocated<gunichar2> units(g_utf8_to_utf16(valid.get(), -1, nullptr, &length, nullptr), g_free);
    // The length counts UTF-16 units, so a character beyond U+FFFF counts as two.
    return java.NewString(units.get(), static_cast<jsize>(length));
}

}  // namespace platform
