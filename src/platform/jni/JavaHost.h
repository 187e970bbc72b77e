#pragma once

#include "engine/ports/Host.h"

#include <jni.h>

namespace platform {

/// A host whose services are the static methods of a Java class. One that is missing does nothing; one that throws is
/// logged and gives no answer.
class JavaHost final : public engine::Host {
public:
    /// Serves whichever thread calls it, with that thread's own environment from the machine that `java` belongs to.
    /// The class is named with slashes.
    JavaHost(JNIEnv& java, std::string className);

    void call(std::string_view method) override;
    void call(std::string_view method, std::string_view text) override;
    std::optional<std::string> ask(std::string_view method) override;

private:
    template <class Invoke>
    void invoke(std::string_view method, const char* signature, Invoke invocation);

    JavaVM* machine_ = nullptr;
    std::string className_;
};

}  // namespace platform
