package app.pelmarin;

import static app.pelmarin.Probe.expect;

/** A host that stops the game from inside a service that the game is calling. The game must go only afterwards. */
public final class HostPlatform {
    private static int stops;

    public static String getLanguage() {
        ++stops;
        Game.stop();
        return "2";
    }

    public static void main(String[] arguments) {
        System.loadLibrary("pelmarin");
        expect(!Game.start(1024, 768, arguments[0], ""), "a game that its host stopped while it started has not started");
        expect(stops == 1 && !Game.frame(), "and it is gone");
    }
}
