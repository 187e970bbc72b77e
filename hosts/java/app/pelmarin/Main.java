package app.pelmarin;

/** The smallest host: it plays the game in a window, with the saves in the folder that it is given. */
public final class Main {
    public static void main(String[] arguments) {
        if (arguments.length != 1) {
            System.err.println("usage: java -jar pelmarin.jar SAVE_FOLDER");
            System.exit(2);
        }
        System.loadLibrary("pelmarin");
        if (!Game.start(1280, 720, arguments[0], "")) System.exit(1);
        while (frame()) {}
        Game.stop();
    }

    /** Makes the reports that are due and runs a frame. False when it is time to quit. */
    static boolean frame() {
        for (Runnable report; (report = HostPlatform.reports.poll()) != null;) report.run();
        return Game.frame() && !HostPlatform.quitting;
    }
}
