package app.pelmarin;

/**
 * Runs the game, after loading the library "pelmarin". The game belongs to the thread that starts it: reports from other
 * threads wait for its next frame, and a frame or a stop from another thread does nothing.
 */
public final class Game {
    /** Opens the window and launches the game; with an empty server the bundled answers serve. */
    public static native boolean start(int width, int height, String saveFolder, String server);

    /** Runs one frame, and waits for the next. False once the window has been closed or the game has ended. */
    public static native boolean frame();

    /** Saves, and closes the window; from inside a service that the game called, once the game has returned. */
    public static native void stop();
}
