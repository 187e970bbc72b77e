package app.pelmarin;

import static app.pelmarin.Probe.expect;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;

/** The reference host and the game, talking in both directions. */
final class BridgeTest {
    static final String AWKWARD = "caf\u00e9.\u5c0f\u9547.\ud83d\udc57";

    public static void main(String[] arguments) {
        final ByteArrayOutputStream heard = new ByteArrayOutputStream();
        System.setOut(new PrintStream(heard, true, StandardCharsets.UTF_8));
        Probe.startAndAgree(arguments[0]);
        Main.frame();
        Probe.pass(240);
        Main.frame();
        expect(Probe.scene() == 2 && Probe.isVideoReady(), "the host's reports lead to the title, with a video ready");

        ADBannerManager.onBannerSuccess();
        expect(Probe.hasBanner(), "a banner has loaded");
        ADBannerManager.onBannerClose();
        expect(!Probe.hasBanner(), "the banner was closed");
        APPListManager.setAppList("first," + AWKWARD);
        expect(Probe.lastInstalledApp().equals(AWKWARD), "a text survives the way there and back");
        APPListManager.setAppList(null);
        ADRewardVideoManager.onRewardVideoClose();
        ADRewardVideoManager.onRewardVideoCloseComplete();
        ADRewardVideoManager.noNetwork();
        ADRewardVideoManager.isNetwork();
        ADInterstialManager.onInterstitialSuccess();
        ADInterstialManager.onInterstitialCloseComplete();

        int services = 0;
        for (Method service : HostPlatform.class.getDeclaredMethods()) {
            if (!Modifier.isPublic(service.getModifiers())) continue;
            heard.reset();
            String call = service.getName();
            if (service.getParameterCount() == 1) {
                Probe.openApp(AWKWARD);
                call += " " + AWKWARD;
            } else if (service.getReturnType() == String.class) {
                expect(Probe.ask(call) != null, call + " answers");
            } else {
                Probe.call(call);
            }
            expect(heard.toString(StandardCharsets.UTF_8).equals("the game calls " + call + "\n"), call + " is called");
            ++services;
        }
        expect(services == 18, "there are eighteen services");
        expect(!Main.frame(), "the host quits when it is asked to");
        Game.stop();

        expect(!Game.start(0, 768, arguments[0], "") && !Game.start(1024, 768, null, ""), "nonsense starts no game");
        expect(!Game.start(1024, 768, "/dev/null/saves", ""), "no game starts where it cannot save");
        expect(!Game.frame(), "and no frame runs");
    }
}
