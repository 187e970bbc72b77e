package app.pelmarin;

/** What a host reports about the splash. */
public final class ADSplashActivity {
    /** It has closed, so the game may leave its logo. */
    public static native void onSplashClose();
}
