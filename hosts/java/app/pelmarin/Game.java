package app.pelmarin;

/** Runs the game. This and every report to the game must be called on one thread, after loading the library "pelmarin". */
public final class Game {
    /** Opens the window and launches the game; with an empty server the bundled answers serve. */
    public static native boolean start(int width, int height, String saveFolder, String server);

    /** Runs one frame, and waits for the next. False once the window has been closed. */
    public static native boolean frame();

    /** Saves, and closes the window; from inside a service that the game called, once the game has returned. */
    public static native void stop();
}
