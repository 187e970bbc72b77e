// Lets the Java tests look into the running game, and have it call their host.

#include "engine/ports/Host.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/data/DataManager.h"
#include "platform/jni/JavaText.h"
#include "playtest/Selector.h"

using namespace game;
using platform::fromJava;
using platform::toJava;

#define PROBE(Result, method) extern "C" JNIEXPORT Result JNICALL Java_app_pelmarin_Probe_##method

PROBE(void, call)(JNIEnv* java, jclass, jstring method) { host().call(fromJava(*java, method)); }
PROBE(void, openApp)(JNIEnv* java, jclass, jstring link) { SDKManager::getInstance().onApp(fromJava(*java, link)); }

PROBE(jstring, ask)(JNIEnv* java, jclass, jstring method) {
    const std::optional<std::string> answer = host().ask(fromJava(*java, method));
    return answer ? toJava(*java, *answer) : nullptr;
}

PROBE(jint, scene)(JNIEnv*, jclass) { return ScreenManager::getInstance().getCurrentScene(); }
PROBE(jboolean, isVideoReady)(JNIEnv*, jclass) { return SDKManager::getInstance().isRewardVideoLoader(); }
PROBE(jboolean, hasBanner)(JNIEnv*, jclass) { return SDKManager::getInstance().getBannerSuccess(); }
PROBE(jstring, lastInstalledApp)(JNIEnv* java, jclass) {
    return toJava(*java, DataManager::getInstance().getAppList().back());
}

PROBE(void, pass)(JNIEnv*, jclass, jint frames) {
    while (frames-- > 0) Engine::current().update();
}

PROBE(void, tap)(JNIEnv* java, jclass, jstring selector) {
    const Node* node = playtest::selectShown(runningScene(), fromJava(*java, selector));
    if (!node) return;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Engine::current().touch(phase, node->worldBox().centre());
}
