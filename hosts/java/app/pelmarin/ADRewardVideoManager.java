package app.pelmarin;

/** What a host reports about rewarded videos. */
public final class ADRewardVideoManager {
    /** A video is ready. */
    public static native void onRewardVideoSuccess();

    /** The video was watched to its end. */
    public static native void onRewardVideoCloseComplete();

    /** The video was closed early. */
    public static native void onRewardVideoClose();

    /** The device has gone offline. */
    public static native void noNetwork();

    /** The device is online. */
    public static native void isNetwork();
}
