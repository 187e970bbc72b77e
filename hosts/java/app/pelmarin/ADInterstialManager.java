package app.pelmarin;

/** What a host reports about interstitials. */
public final class ADInterstialManager {
    /** One is ready. */
    public static native void onInterstitialSuccess();

    /** It has closed; the game counts that as a watched video. */
    public static native void onInterstitialCloseComplete();
}
