package app.pelmarin;

/** Starts the game, and looks into it. */
final class Probe {
    static native void call(String method);
    static native void openApp(String link);
    static native String ask(String method);
    static native int scene();
    static native boolean isVideoReady();
    static native boolean hasBanner();
    static native String lastInstalledApp();
    static native void pass(int frames);
    static native void tap(String selector);
    /** From now on keeps what the game logs, as well as writing it out. */
    static native void listen();
    /** What the game has logged since the last look. */
    static native String heard();
    static native int coins();
    static native void addCoins(int coins);
    /** The next video that is watched to its end pays a requester whose payment throws. */
    static native void failNextReward();
    /** In its next frame the game asks the host for a video, as a locked tool does. */
    static native void askForVideoAtNextFrame();

    /** Launches a new game and agrees to its policy, which leads to the logo. */
    static void startAndAgree(String saveFolder) {
        // The game's library first, as a host loads it, and then the probe, which must find the same game in it.
        System.loadLibrary("pelmarin");
        System.loadLibrary("probe");
        ADSplashActivity.onSplashClose();  // too early, and harmless
        expect(Game.start(1024, 768, saveFolder, ""), "the game starts");
        pass(60);
        tap("YinSiView/agree");
        pass(120);
        expect(Game.frame() && scene() == 1, "agreeing leads to the logo");
    }

    static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}
