package app.pelmarin;

import static app.pelmarin.Probe.expect;

/** A host whose videos close at once, from inside the game's call that shows one. */
public final class HostPlatform {
    private static int shown;

    public static void showRewardVideo() {
        ++shown;
        ADRewardVideoManager.onRewardVideoCloseComplete();
    }

    /** A report whose handling throws must end the game with all that it stored, and only once that is safe. */
    public static void main(String[] arguments) {
        final String saves = arguments[0];
        Probe.startAndAgree(saves);
        Probe.listen();
        final int coins = Probe.coins();

        Probe.addCoins(100);
        Probe.failNextReward();
        ADRewardVideoManager.onRewardVideoCloseComplete();
        expect(!Game.frame(), "a report that threw has ended the game");
        expect(Game.start(1024, 768, saves, "") && Probe.coins() == coins + 100, "the coins before it were saved");

        // Here the report comes in the middle of a frame, which must run to its end before the game goes.
        ADRewardVideoManager.onRewardVideoSuccess();
        Probe.addCoins(10);
        Probe.failNextReward();
        Probe.askForVideoAtNextFrame();
        expect(!Game.frame() && shown == 1, "a report that threw inside a frame has ended the game after it");
        expect(Game.start(1024, 768, saves, "") && Probe.coins() == coins + 110, "and the coins were saved");
        Game.stop();

        final String failure = "onRewardVideoCloseComplete failed: std::bad_alloc";
        expect(Probe.heard().split(failure, -1).length == 3, "both failures are logged");
    }
}
