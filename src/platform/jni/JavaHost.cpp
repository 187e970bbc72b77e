#include "platform/jni/JavaHost.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/jni/JavaText.h"

namespace platform {

template <class Invoke>
void JavaHost::invoke(std::string_view method, const char* signature, Invoke invocation) {
    constexpr jint kLocalReferences = 4;
    if (java_.PushLocalFrame(kLocalReferences) != JNI_OK) return java_.ExceptionClear();
    jclass services = java_.FindClass(className_.c_str());
    if (jmethodID found =
            services ? java_.GetStaticMethodID(services, std::string(method).c_str(), signature) : nullptr) {
        invocation(services, found);
        if (java_.ExceptionCheck()) {
            engine::logLine(engine::format("the host's {} threw an exception", method));
            java_.ExceptionDescribe();
        }
    }
    java_.ExceptionClear();
    java_.PopLocalFrame(nullptr);
}

void JavaHost::call(std::string_view method) {
    invoke(method, "()V", [this](jclass services, jmethodID found) { java_.CallStaticVoidMethod(services, found); });
}

void JavaHost::call(std::string_view method, std::string_view text) {
    invoke(method, "(Ljava/lang/String;)V", [&](jclass services, jmethodID found) {
        if (jstring argument = toJava(java_, text)) java_.CallStaticVoidMethod(services, found, argument);
    });
}

std::optional<std::string> JavaHost::ask(std::string_view method) {
    std::optional<std::string> answer;
    invoke(method, "()Ljava/lang/String;", [&](jclass services, jmethodID found) {
        jobject text = java_.CallStaticObjectMethod(services, found);
        if (!java_.ExceptionCheck()) answer = fromJava(java_, static_cast<jstring>(text));
    });
    return answer;
}

}  // namespace platform
