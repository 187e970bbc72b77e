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
