// What libpelmarin.so offers to the Java package app.pelmarin. The game belongs to the thread that started it: a report
// from another thread waits for the game's next frame, and a start, frame or stop from another thread does nothing.
// Whatever the game throws stays here: the method logs it, ends the game and answers false.

#include "GameThread.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/app/GameApplication.h"
#include "game/app/host/HostEntries.h"
#include "platform/jni/JavaHost.h"
#include "platform/jni/JavaText.h"
#include "platform/system/Runtime.h"

#include <exception>
#include <utility>

namespace {

/// The game between `Game.start` and `Game.stop`.
struct RunningGame {
    RunningGame(JNIEnv& java, const platform::RuntimeOptions& options)
        : host(java, "app/pelmarin/HostPlatform"), runtime(options, host) {}

    platform::JavaHost host;
    platform::Runtime runtime;
};

using Where = jvm::GameThread::Where;
jvm::GameThread gameThread;

// These belong to the game's thread.
std::unique_ptr<RunningGame> running;
/// How many calls into the game are under way: more than one while a service of the host calls back.
int callsUnderWay = 0;
/// The game was asked to stop from inside itself, which it may do only once the outermost call has returned.
bool stopAsked = false;

/// Ends the game at once, which commits what it stored.
void end() {
    running.reset();
    gameThread.release();
}

/// Ends the game, or, from inside one of its calls, once the outermost has returned.
void stop() {
    if (callsUnderWay > 0) {
        stopAsked = true;
    } else {
        end();
    }
}

/// Marks a call into the game for as long as it lasts. When the outermost one ends, the game stops if that was asked.
struct CallUnderWay {
    CallUnderWay() { ++callsUnderWay; }
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;
    ~CallUnderWay() {
        if (--callsUnderWay == 0 && std::exchange(stopAsked, false)) end();
    }
};

/// Runs a call into the game, after which the game may have stopped.
template <class Call>
auto intoTheGame(Call call) {
    const CallUnderWay marked;
    return call();
}

/// Logs what a method threw. On the game's thread the game then stops as `Game.stop` has it, so that what it stored
/// is committed; on another thread the throw was the method's own, before it reached the game.
void failed(std::string_view method, std::string_view reason) {
    engine::logLine(engine::format("{} failed: {}", method, reason));
    if (gameThread.where() == Where::Here) stop();
}

/// Runs a native method so that nothing that it throws reaches Java, which would end the whole process. A method
/// that fails answers false.
template <class Call>
auto guarded(std::string_view method, Call call) noexcept {
    using Answer = decltype(call());
    try {
        return call();
    } catch (const std::exception& error) {
        failed(method, error.what());
    } catch (...) {
        failed(method, "an exception of no standard kind");
    }
    return Answer();
}

/// Logs that the method came on another thread than the game's, and so did nothing. False.
bool refusedElsewhere(std::string_view method) {
    engine::logLine(engine::format("{} was called on another thread than the game's, and did nothing", method));
    return false;
}

/// Whether the method comes on the game's thread. One from another while a game runs is refused.
bool onGameThread(std::string_view method) {
    const Where where = gameThread.where();
    if (where == Where::Elsewhere) return refusedElsewhere(method);
    return where == Where::Here;
}

/// Whether a service of the host has called back into the game in a way that it must not, which is then logged.
bool calledBack(std::string_view method) {
    if (callsUnderWay > 0)
        engine::logLine(engine::format("{} was called from inside the game, and did nothing", method));
    return callsUnderWay > 0;
}

/// Hands a report to the game now when it comes on the game's thread, and at the game's next frame when not.
void report(std::string_view entry, std::string text = {}) {
    if (gameThread.where() != Where::Here) return gameThread.post({std::string(entry), std::move(text)});
    if (running) intoTheGame([&] { return game::callHostEntry(entry, text); });
}

/// Hands the game the reports that came on other threads, and then runs a frame. False once the window is closed.
bool runFrame() {
    for (const auto& [entry, text] : gameThread.take()) game::callHostEntry(entry, text);
    return running->runtime.runFrame();
}

}  // namespace

#define PELMARIN_NATIVE(Result, Class, method) extern "C" JNIEXPORT Result JNICALL Java_app_pelmarin_##Class##_##method
#define PELMARIN_ENTRY(Class, method)                       \
    PELMARIN_NATIVE(void, Class, method)(JNIEnv*, jclass) { \
        guarded(#method, [] { report(#method); });          \
    }

PELMARIN_NATIVE(jboolean, Game, start)
(JNIEnv* java, jclass, jint width, jint height, jstring saveFolder, jstring server) {
    return guarded("Game.start", [&] {
        if (!gameThread.claim()) return refusedElsewhere("Game.start");
        if (calledBack("Game.start")) return false;
        // This thread's earlier game goes, and what waited for it with it.
        running.reset();
        gameThread.take();
        const platform::RuntimeOptions options{
            .window = {.size = {static_cast<float>(width), static_cast<float>(height)}},
            .saveFolder = platform::fromJava(*java, saveFolder),
            .server = platform::fromJava(*java, server)};
        running = std::make_unique<RunningGame>(*java, options);
        const bool launched =
            intoTheGame([] { return running->runtime.engine().launch(std::make_unique<game::GameApplication>()); });
        return launched && running;
    });
}

PELMARIN_NATIVE(jboolean, Game, frame)(JNIEnv*, jclass) {
    return guarded("Game.frame", [] {
        if (!onGameThread("Game.frame") || calledBack("Game.frame") || !running) return false;
        return intoTheGame(runFrame) && running;
    });
}

PELMARIN_NATIVE(void, Game, stop)(JNIEnv*, jclass) {
    guarded("Game.stop", [] {
        if (onGameThread("Game.stop")) stop();
    });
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
    guarded("setAppList", [&] { report("setAppList", platform::fromJava(*java, packages)); });
}
