// What libpelmarin.so offers to the Java package app.pelmarin. Java calls all of it on one thread.

#include "engine/base/Log.h"
#include "game/app/GameApplication.h"
#include "game/app/host/HostEntries.h"
#include "platform/jni/JavaHost.h"
#include "platform/jni/JavaText.h"
#include "platform/system/Runtime.h"

namespace {

/// The game between `Game.start` and `Game.stop`.
struct RunningGame {
    RunningGame(JNIEnv& java, const platform::RuntimeOptions& options)
        : host(java, "app/pelmarin/HostPlatform"), runtime(options, host) {}

    platform::JavaHost host;
    platform::Runtime runtime;
};

std::unique_ptr<RunningGame> running;

void report(std::string_view entry, std::string_view text = {}) {
    if (running) game::callHostEntry(entry, text);
}

}  // namespace

#define PELMARIN_NATIVE(Result, Class, method) extern "C" JNIEXPORT Result JNICALL Java_app_pelmarin_##Class##_##method
#define PELMARIN_ENTRY(Class, method) \
    PELMARIN_NATIVE(void, Class, method)(JNIEnv*, jclass) { report(#method); }

PELMARIN_NATIVE(jboolean, Game, start)
(JNIEnv* java, jclass, jint width, jint height, jstring saveFolder, jstring server) {
    running.reset();
    try {
        const platform::RuntimeOptions options{
            .window = {.size = {static_cast<float>(width), static_cast<float>(height)}},
            .saveFolder = platform::fromJava(*java, saveFolder),
            .server = platform::fromJava(*java, server)};
        running = std::make_unique<RunningGame>(*java, options);
        return running->runtime.engine().launch(std::make_unique<game::GameApplication>());
    } catch (const std::exception& error) {
        engine::logLine(error.what());
        return false;
    }
}

PELMARIN_NATIVE(jboolean, Game, frame)(JNIEnv*, jclass) { return running && running->runtime.runFrame(); }
PELMARIN_NATIVE(void, Game, stop)(JNIEnv*, jclass) { running.reset(); }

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
