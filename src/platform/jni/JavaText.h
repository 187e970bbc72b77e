#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Java's own "UTF" calls use a dialect that mangles emoji, so texts cross the bridge as UTF-16.

namespace platform {

/// The Java string as UTF-8; empty for null.
std::string fromJava(JNIEnv& java, jstring text);
/// A new local reference to a Java string of that UTF-8 text, in which ill-formed bytes are replaced.
jstring toJava(JNIEnv& java, std::string_view text);

}  // namespace platform
