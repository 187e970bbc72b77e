package app.pelmarin;

import static app.pelmarin.Probe.expect;

/** A host that lacks nearly every service and throws from the rest. The game must play on. */
public final class HostPlatform {
    private static int thrown;

    public static String getLanguage() { throw new IllegalStateException("on purpose " + ++thrown); }
    public static void showSplash() { throw new IllegalStateException("on purpose " + ++thrown); }
    public static String getSDPictures() { return null; }

    public static void main(String[] arguments) {
        Probe.startAndAgree(arguments[0]);
        expect(thrown == 2, "both services were called");
        expect(Probe.ask("getLanguage") == null && Probe.ask("getBannerHeight") == null, "neither fault gives an answer");
        expect("".equals(Probe.ask("getSDPictures")), "null is an empty text");
        ADSplashActivity.onSplashClose();
        Probe.pass(240);
        expect(Game.frame() && Probe.scene() == 2, "the title is reached");
        Game.stop();
    }
}
