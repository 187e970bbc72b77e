package app.pelmarin;

import java.util.ArrayDeque;
import java.util.Queue;

/** The services that the game calls by name. These show no advertisements; a real host puts its own in their place. */
public final class HostPlatform {
    /** Reports for the game, which are made between its frames and never from inside one of its calls. */
    static final Queue<Runnable> reports = new ArrayDeque<>();
    static boolean quitting;

    public static void showSplash() {
        note("showSplash");
        reports.add(ADSplashActivity::onSplashClose);
    }

    public static void onAllInit() {
        note("onAllInit");
        reports.add(() -> APPListManager.setAppList(""));
        reports.add(ADRewardVideoManager::onRewardVideoSuccess);
    }

    public static void showRewardVideo() {
        note("showRewardVideo");
        reports.add(ADRewardVideoManager::onRewardVideoCloseComplete);
        reports.add(ADRewardVideoManager::onRewardVideoSuccess);
    }

    public static void onExit() {
        note("onExit");
        quitting = true;
    }

    /** The device's language, as a number from 1 (Chinese) to 13 (German); 2 is English. */
    public static String getLanguage() { return note("getLanguage", "2"); }
    /** In pixels. */
    public static String getBannerHeight() { return note("getBannerHeight", "0"); }
    /** The full path of the PNG file to which a screenshot is written; empty to have none written. */
    public static String getSDPictures() { return note("getSDPictures", ""); }

    public static void onApp(String link) { note("onApp " + link); }
    public static void showBanner() { note("showBanner"); }
    public static void hideBanner() { note("hideBanner"); }
    public static void showInterstitial() { note("showInterstitial"); }
    public static void showExit() { note("showExit"); }
    public static void showCommon() { note("showCommon"); }
    public static void onCommon() { note("onCommon"); }
    public static void onMore() { note("onMore"); }
    public static void showAuthority() { note("showAuthority"); }
    public static void savePrintScreen() { note("savePrintScreen"); }
    public static void sendEmailPrintScreen() { note("sendEmailPrintScreen"); }

    private static void note(String call) { System.out.println("the game calls " + call); }

    private static String note(String question, String answer) {
        note(question);
        return answer;
    }
}
