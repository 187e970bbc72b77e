package app.pelmarin;

/** Tells the game which apps not to promote. */
public final class APPListManager {
    /** The installed packages, parted by commas. */
    public static native void setAppList(String packages);
}
