package app.pelmarin;

import static app.pelmarin.Probe.expect;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/** The reference host, with reports, frames and stops that come from another thread than the game's. */
final class ThreadsTest {
    public static void main(String[] arguments) throws Throwable {
        final String saves = arguments[0];
        final ByteArrayOutputStream heard = new ByteArrayOutputStream();
        System.setOut(new PrintStream(heard, true, StandardCharsets.UTF_8));
        Probe.startAndAgree(saves);
        Probe.listen();
        Main.frame();
        Probe.pass(240);
        expect(Main.frame() && Probe.scene() == 2, "the title is reached");
        APPListManager.setAppList("first");

        heard.reset();
        onAnotherThread(() -> {
            ADBannerManager.onBannerSuccess();
            APPListManager.setAppList("first," + BridgeTest.AWKWARD);
            expect(!Game.frame(), "no frame runs on another thread");
            Game.stop();
            expect(!Game.start(1024, 768, saves, ""), "no second game starts while one runs");
            expect("2".equals(Probe.ask("getLanguage")), "the host answers on any thread");
        });
        expect(heard.toString(StandardCharsets.UTF_8).equals("the game calls getLanguage\n"), "the host was asked");
        expect(!Probe.hasBanner() && Probe.lastInstalledApp().equals("first"), "the reports wait for the game's thread");
        expect(Game.frame(), "the game was not stopped");
        expect(Probe.hasBanner() && Probe.lastInstalledApp().equals(BridgeTest.AWKWARD), "they arrive at its next frame");

        final String log = Probe.heard();
        for (String method : new String[] {"Game.frame", "Game.stop", "Game.start"}) {
            final String refusal = method + " was called on another thread than the game's, and did nothing";
            expect(log.contains(refusal), method + " from another thread is logged");
        }
        Game.stop();
    }

    /** Runs the steps on a thread of their own, and fails as they do. */
    private static void onAnotherThread(Runnable steps) throws Throwable {
        final Throwable[] failure = new Throwable[1];
        final Thread other = new Thread(() -> {
            try {
                steps.run();
            } catch (Throwable thrown) {
                failure[0] = thrown;
            }
        });
        other.start();
        other.join();
        if (failure[0] != null) throw failure[0];
    }
}
