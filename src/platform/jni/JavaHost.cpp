/*
 * Every service call goes through invoke, which finds the current thread's environment and the
 * Java method and then runs the caller's lambda. It brackets this with a frame of local references
 * and leaves no exception pending.
 */
#include "platform/jni/JavaHost.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/jni/JavaText.h"

namespace platform {

namespace {
constexpr jint kJavaVersion = JNI_VERSION_1_6;
}

JavaHost::JavaHost(JNIEnv& java, std::string className) : className_(std::move(className)) {
    java.GetJavaVM(&machine_);
}

template <class Invoke>
void JavaHost::invoke(std::string_view method, const char* signature, Invoke invocation) {
    // An environment serves only its own thread, and the game may be driven from any that Java knows.
    JNIEnv* java = nullptr;
    if (!machine_ || machine_->GetEnv(reinterpret_cast<void**>(&java), kJavaVersion) != JNI_OK) {
        engine::logLine(engine::format("the host's {} was called on a thread that Java does not know", method));
        return;
    }
    constexpr jint kLocalReferences = 4;
    // A failed push leaves an exception pending but no frame, so this path clears the one and
    // skips the pop.
    if (java->PushLocalFrame(kLocalReferences) != JNI_OK) return java->ExceptionClear();
    jclass services = java->FindClass(className_.c_str());
    if (jmethodID found =
            services ? java->GetStaticMethodID(services, std::string(method).c_str(), signature) : nullptr) {
        invocation(*java, services, found);
        if (java->ExceptionCheck()) {
            engine::logLine(engine::format("the host's {} threw an exception", method));
            java->ExceptionDescribe();
        }
    }
    // A class or method that was not found also leaves an exception, and most Java calls must not
    // be made while one is pending.
    java->ExceptionClear();
    // Frees the class and any string that the lambda got or made, so an answer has to be copied
    // out before this.
    java->PopLocalFrame(nullptr);
}

void JavaHost::call(std::string_view method) {
    invoke(method, "()V",
           [](JNIEnv& java, jclass services, jmethodID found) { java.CallStaticVoidMethod(services, found); });
}

void JavaHost::call(std::string_view method, std::string_view text) {
    invoke(method, "(Ljava/lang/String;)V", [&](JNIEnv& java, jclass services, jmethodID found) {
        if (jstring argument = toJava(java, text)) java.CallStaticVoidMethod(services, found, argument);
    });
}

std::optional<std::string> JavaHost::ask(std::string_view method) {
    std::optional<std::string> answer;
    invoke(method, "()Ljava/lang/String;", [&](JNIEnv& java, jclass services, jmethodID found) {
        jobject text = java.CallStaticObjectMethod(services, found);
        // After an exception the answer stays nullopt, while a null string from Java gives an
        // empty text.
        if (!java.ExceptionCheck()) answer = fromJava(java, static_cast<jstring>(text));
    });
    return answer;
}

}  // namespace platform
