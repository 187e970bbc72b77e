package app.pelmarin;

/** What a host reports about the banner. */
public final class ADBannerManager {
    /** A banner has loaded. */
    public static native void onBannerSuccess();

    /** The player closed the banner. */
    public static native void onBannerClose();
}
