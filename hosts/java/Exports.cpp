// What libpelmarin.so offers to the Java package app.pelmarin. Java calls all of it on one thread.

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/app/GameApplication.h"
#include "game/app/host/HostEntries.h"
#include "platform/jni/JavaHost.h"
#include "platform/jni/JavaText.h"
#include "platform/system/Runtime.h"

#include <utility>

namespace {

/// The game between `Game.start` and `Game.stop`.
struct RunningGame {
    RunningGame(JNIEnv& java, const platform::RuntimeOptions& options)
        : host(java, "app/pelmarin/HostPlatform"), runtime(options, host) {}

    platform::JavaHost host;
    platform::Runtime runtime;
};

std::unique_ptr<RunningGame> running;
/// How many calls into the game are under way: more than one while a service of the host calls back.
int callsUnderWay = 0;
/// `Game.stop` was called from inside the game, which may go only once the outermost call has returned.
bool stopAsked = false;

/// Marks a call into the game for as long as it lasts. When the outermost one ends, the game stops if that was asked.
struct CallUnderWay {
    CallUnderWay() { ++callsUnderWay; }
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;
    ~CallUnderWay() {
        if (--callsUnderWay == 0 && std::exchange(stopAsked, false)) running.reset();
    }
};

/// Runs a call into the game, after which the game may have stopped.
template <class Call>
auto intoTheGame(Call call) {
    const CallUnderWay marked;
    return call();
}

/// Whether a service of the host has called back into the game in a way that it must not, which is then logged.
bool calledBack(std::string_view method) {
    if (callsUnderWay > 0)
        engine::logLine(engine::format("{} was called from inside the game, and did nothing", method));
    return callsUnderWay > 0;
}

void report(std::string_view entry, std::string_view text = {}) {
    if (running) intoTheGame([&] { return game::callHostEntry(entry, text); });
}

}  // namespace

#define PELMARIN_NATIVE(Result, Class, method) extern "C" JNIEXPORT Result JNICALL Java_app_pelmarin_##Class##_##method
#define PELMARIN_ENTRY(Class, method) \
    PELMARIN_NATIVE(void, Class, method)(JNIEnv*, jclass) { report(#method); }

PELMARIN_NATIVE(jboolean, Game, start)
(JNIEnv* java, jclass, jint width, jint height, jstring saveFolder, jstring server) {
    if (calledBack("Game.start")) return false;
    running.reset();
    try {
        const platform::RuntimeOptions options{
            .window = {.size = {static_cast<float>(width), static_cast<float>(height)}},
            .saveFolder = platform::fromJava(*java, saveFolder),
            .server = platform::fromJava(*java, server)};
        running = std::make_unique<RunningGame>(*java, options);
        const bool launched =
            intoTheGame([] { return running->runtime.engine().launch(std::make_unique<game::GameApplication>()); });
        return launched && running;
    } catch (const std::exception& error) {
        engine::logLine(error.what());
        return false;
    }
}

PELMARIN_NATIVE(jboolean, Game, frame)(JNIEnv*, jclass) {
    if (calledBack("Game.frame") || !running) return false;
    return intoTheGame([] { return running->runtime.runFrame(); }) && running;
}

PELMARIN_NATIVE(void, Game, stop)(JNIEnv*, jclass) {
    if (callsUnderWay > 0) {
        stopAsked = true;
    } else {
        running.reset();
    }
}

PELMARIN_ENTRY(ADRewardVideoManager, onRewardVideoClose)
PELMARIN_ENTRY(ADRewardVideoManager, onRewardVideoCloseComplete)
PELMARIN_ENTRY(ADRewardVideoManager, onRewardVideoSuccess)
PELMARIN_ENTRY(ADRewardVideoManager, noNetwork)
PELMARIN_ENTRY(ADRewardVideoManager, isNetwork)
PELMARIN_ENTRY(ADBannerManager, onBannerSuccess)
PELMARIN_ENTRY(ADBannerManager, onBannerClose)
PELMARIN_ENTRY(ADInterstialManager, onInterstitialSuccess)
PELMARIN_ENTRY(ADInterstialManager, onInterstitialCloseComplete)
PELMARIN_ENTRY(ADSplashActivity, onSplashClose)

PELMARIN_NATIVE(void, APPListManager, setAppList)(JNIEnv* java, jclass, jstring packages) {
    report("setAppList", platform::fromJava(*java, packages));
}
