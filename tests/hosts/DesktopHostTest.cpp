/*
 * Checks the desktop host, the lock on the save folder and the transport that answers from bundled
 * files. The host is driven by message names through call and ask, and its time is passed in
 * through report, so the video test needs no real waiting. Tests that touch the disk work in a
 * temporary folder of their own.
 */
#include "desktop/DesktopHost.h"
#include "game/app/host/SDKManager.h"
#include "platform/http/BundledTransport.h"
#include "platform/store/SaveLock.h"
#include "play/GameTest.h"
#include "support/TempFolder.h"

using namespace desktop;
using namespace std::chrono_literals;

TEST(DesktopHost, HandsOnlyWebLinksToTheBrowser) {
    std::vector<std::string> opened;
    DesktopHost host(2, "", [&](const std::string& link) { opened.push_back(link); });
    // Only the last link may reach the browser. The others are a different scheme, a command-line
    // option, web addresses with a space or a newline in them, and an empty text.
    for (const char* link : {"file:///etc/passwd", "--help", "sample:id=a", "https://a b", "http://a\n", "",
                             "https://shop.example/?id=a"}) {
        host.call("onApp", link);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://shop.example/?id=a"});
}

TEST(DesktopHost, NeverNamesAPictureThatIsThere) {
    const TempFolder home;
    DesktopHost host(2, home.path() / "Pictures", {});
    const std::string first = host.ask("getSDPictures").value();
    // The name has to exist as a file before the second question, because it is the file that
    // rules the name out.
    home.write(first, "taken");
    const std::string second = host.ask("getSDPictures").value();
    EXPECT_EQ(std::filesystem::path(second).parent_path(), home.path() / "Pictures");
    EXPECT_NE(second, first);
    // The folder asked for would lie beneath a regular file and cannot be made; the answer is then
    // an empty text, not an exception.
    EXPECT_EQ(DesktopHost(2, std::filesystem::path(first) / "inside a file", {}).ask("getSDPictures"), "");
}

using DesktopVideo = GameTest;

TEST_F(DesktopVideo, IsReadyAgainAfterAMoment) {
    play("start");
    DesktopHost host(2, "", {});
    host.call("showRewardVideo");
    // Half a second after the zero of the host's clock the video is still away; at two seconds it
    // is back.
    host.report(DesktopHost::Time{} + 500ms);
    EXPECT_FALSE(game::SDKManager::getInstance().isRewardVideoLoader());
    host.report(DesktopHost::Time{} + 2s);
    EXPECT_TRUE(game::SDKManager::getInstance().isRewardVideoLoader());
}

TEST(SaveLock, AdmitsOneGameAtATime) {
    using platform::SaveLock;
    const TempFolder home;
    {
        // The lock lasts as long as this object, so the end of the block frees the folder for the
        // attempt after it.
        const SaveLock first(home.path() / "saves");
        EXPECT_THROW(SaveLock(home.path() / "saves"), std::runtime_error);
    }
    EXPECT_NO_THROW(SaveLock(home.path() / "saves"));
}

TEST(BundledTransport, AnswersFromItsFolderAlone) {
    const TempFolder assets;
    assets.write("secret", "no");
    assets.write("bundled/apps_5.json", "popular");
    assets.write("bundled/privacy.html", "<p>\"Hi\"</p>\n");
    platform::BundledTransport transport(assets.path() / "bundled");
    // The type in the query picks apps_5.json, and the privacy page comes wrapped in JSON, with
    // its quotes escaped and its last newline gone. The file named secret does exist, one level
    // above the folder, and apps_5.json exists too but is asked for under another host.
    const std::pair<std::string, std::string> cases[] = {
        {"https://bundled.invalid/port/api/appList?type=5&source_id=4", "popular"},
        {"https://bundled.invalid/port/api/protocal?p_type=1", R"({"data": {"p_content": "<p>\"Hi\"</p>"}})"},
        {"https://bundled.invalid/../secret", ""},
        {"https://example.org/apps_5.json", ""},
    };
    for (const auto& [url, body] : cases) {
        transport.start(1, url);
        // The answer must be there on the first poll after start, since at(0) throws on an empty
        // result.
        const engine::HttpResponse response = transport.poll().at(0).response;
        EXPECT_EQ(response.body, body) << url;
        EXPECT_EQ(response.succeeded(), !body.empty()) << url;
    }
}
