// Lets the Java tests look into the running game, and have it call their host.

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/ports/Host.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/RewardVideoManager.h"
#include "game/app/host/SDKManager.h"
#include "game/data/DataManager.h"
#include "game/data/economy/JinBiManager.h"
#include "platform/jni/JavaText.h"
#include "playtest/Selector.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <string>
#include <utility>

using namespace game;
using platform::fromJava;
using platform::toJava;

// Pastes the method's name onto a JNI symbol: PROBE(jint, coins) exports
// Java_app_pelmarin_Probe_coins, which the JVM binds to the native method coins of
// app.pelmarin.Probe.
#define PROBE(Result, method) extern "C" JNIEXPORT Result JNICALL Java_app_pelmarin_Probe_##method

namespace {

/// A dialog whose payment fails, as one would that cannot have the memory for the pictures of its coins.
class FailingPayer final : public Node, public CoinRequester {
public:
    void addJinBi() override { throw std::bad_alloc(); }
};

/// What the game has logged since the tests last looked. Any thread may log.
std::mutex logging;
// Guarded by logging: the sink in listen appends to it, and heard empties it.
std::string logged;

}  // namespace

PROBE(void, call)(JNIEnv* java, jclass, jstring method) { host().call(fromJava(*java, method)); }
PROBE(void, openApp)(JNIEnv* java, jclass, jstring link) { SDKManager::getInstance().onApp(fromJava(*java, link)); }

PROBE(jstring, ask)(JNIEnv* java, jclass, jstring method) {
    const std::optional<std::string> answer = host().ask(fromJava(*java, method));
    // A missing answer reaches Java as null, which keeps it apart from an empty text.
    return answer ? toJava(*java, *answer) : nullptr;
}

PROBE(jint, scene)(JNIEnv*, jclass) { return ScreenManager::getInstance().getCurrentScene(); }
PROBE(jboolean, isVideoReady)(JNIEnv*, jclass) { return SDKManager::getInstance().isRewardVideoLoader(); }
PROBE(jboolean, hasBanner)(JNIEnv*, jclass) { return SDKManager::getInstance().getBannerSuccess(); }
// Reads the list's last entry, so an app must have been listed before the call.
PROBE(jstring, lastInstalledApp)(JNIEnv* java, jclass) {
    return toJava(*java, DataManager::getInstance().getAppList().back());
}

// Runs the updates on the calling thread; a count of zero or less does nothing.
PROBE(void, pass)(JNIEnv*, jclass, jint frames) {
    while (frames-- > 0) Engine::current().update();
}

PROBE(void, tap)(JNIEnv* java, jclass, jstring selector) {
    const Node* node = playtest::selectShown(runningScene(), fromJava(*java, selector));
    if (!node) return;
    // The centre is read anew for the release, so it follows a node that the press has moved or
    // scaled.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Engine::current().touch(phase, node->worldBox().centre());
}

PROBE(void, listen)(JNIEnv*, jclass) {
    engine::setLogSink([](std::string_view line) {
        // A string_view need not end in a null character, so its length bounds what is printed.
        std::fprintf(stderr, "pelmarin: %.*s\n", static_cast<int>(line.size()), line.data());
        const std::scoped_lock lock(logging);
        logged.append(line).append("\n");
    });
}

PROBE(jstring, heard)(JNIEnv* java, jclass) {
    const std::scoped_lock lock(logging);
    // Takes the text and leaves logged empty under one lock, so a line is handed to the tests once
    // and none is lost in between.
    return toJava(*java, std::exchange(logged, {}));
}

PROBE(jint, coins)(JNIEnv*, jclass) { return JinBiManager::getInstance().getJinBiNum(); }
PROBE(void, addCoins)(JNIEnv*, jclass, jint coins) { JinBiManager::getInstance().addJinBi(coins); }

PROBE(void, failNextReward)(JNIEnv*, jclass) {
    RewardVideoManager::getInstance().setOpenLock(&runningScene().add<FailingPayer>());
}

PROBE(void, askForVideoAtNextFrame)(JNIEnv*, jclass) {
    // An action with no delay makes the request from within an update, not inside this JNI call.
    runningScene().run(after(0, [] { RewardVideoManager::getInstance().onRewardVideoOpen(); }));
}
