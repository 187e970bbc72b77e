/*
 * Plays the promotion lists against a test server and checks which apps each list keeps, which
 * icons are shown and how often each address is asked for. A test sets the server's answers,
 * brings the game up, and then drives it with a script of host messages and waits. The results are
 * read from the shared lists kExitApps, kNewApps and kPopularApps, from AppManager and from the
 * server's record of requests. Two tests call readApps and AddMoreView::shortName directly and
 * need no running game.
 */
#include "game/app/layers/MainLayer.h"
#include "game/data/DataManager.h"
#include "game/promo/MoreGamesView.h"
#include "game/promo/apps/AddMoreView.h"
#include "game/promo/apps/AppAnswer.h"
#include "play/PromoTest.h"
#include "playtest/Commands.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

using namespace game;
using testing::ElementsAre;

namespace {

using AppListsTest = PromoTest;

std::vector<std::string> namesIn(const AppList& list) {
    std::vector<std::string> names;
    for (const APP_TYPE& app : list.apps()) names.push_back(app.app_name);
    return names;
}

TEST_F(AppListsTest, InstalledAndRepeatedAppsAreDroppedAndEachIconIsFetchedOnceFromTheEnd) {
    serveEntries(kExitApps, {entry("a"), entry("mine"), entry("a"), entry("b")});
    serveEntries(kNewApps, {entry("x=y")});
    serveEntries(kPopularApps, {entry("a"), entry("y")});
    begin();
    play("host setAppList mine,x=y\nwait 1\nhost setAppList\nwait 1");
    EXPECT_THAT(namesIn(kExitApps), ElementsAre("a", "b"));
    // A list whose only app is installed ends up ready and empty, which is not the same as a list
    // still waiting for its answer.
    EXPECT_TRUE(kNewApps.isReady() && kNewApps.apps().empty());
    EXPECT_TRUE(DataManager::getInstance().getISAPPQUEST());
    addTongJi(-7);
    play("wait 0.1");
    // The host sent its message twice, yet the three lists cost three requests in all.
    EXPECT_EQ(requestsFor("/port/api/appList"), 3);
    const std::vector<std::string> asked = server.requests();
    // Taking everything from the first icon request to the end means that an extra request of any
    // kind after it fails the comparison.
    const auto firstIcon = std::ranges::find_if(asked, [](auto& path) { return path.starts_with("/icon"); });
    // The exit list holds a and b and asks for b, then a; the popular list holds a and y and asks
    // for y, then a. So "once" is meant for each list: an icon that two lists share is asked for
    // by both. The last request comes from addTongJi(-7).
    EXPECT_THAT(std::vector(firstIcon, asked.end()),
                ElementsAre("/icon?b", "/icon?a", "/icon?y", "/icon?a", "/port/api/appDown?app_id=-7"));
}

TEST_F(AppListsTest, AnAnswerWithoutAppsLeavesItsListWaiting) {
    // The bodies run from nothing at all, through JSON of the wrong shape and JSON cut short, to a
    // million nested arrays, on which a recursive reader could run out of stack, and 9 << 20 =
    // 9,437,184 spaces. In each case the other list must still become ready.
    for (const std::string& body : std::vector<std::string>{
             "", "[]", R"({"data": 5})", R"({"data": {"apps": {}}})", R"({"data": {"apps": [1,)",
             std::string(1'000'000, '[') + std::string(1'000'000, ']'), std::string(9 << 20, ' ')}) {
        server.serve(pathOf(kExitApps), {.body = body});
        prepare({.server = server.url()});
        resume();
        play("host setAppList\nback\nwait 1\nexpect shown TuiChuView/app_loading");
        EXPECT_FALSE(kExitApps.isReady()) << body.substr(0, 30);
        EXPECT_TRUE(kNewApps.isReady());
    }
}

TEST_F(AppListsTest, OddEntriesArePassedOverAndEndlessListsCutShort) {
    // Both spellings of the scheme are seven characters long, so the rest of the entry stays as it
    // was.
    std::string caps = entry("caps");
    caps.replace(caps.find("http://"), 7, "HTTP://");
    // Of these eight entries three are kept. The null, the array, the bare text, the name of 9999
    // letters and the link of 5000 are passed over without harm to their neighbours.
    serveEntries(kExitApps, {"null", "[]", R"("text")", entry(std::string(9999, 'n')),
                             format(R"({"app_name": "long", "app_link": "{}"})", std::string(5000, 'l')),
                             R"({"app_id": "9", "app_name": "%s%n{}\u00e9", "app_link": "b", "app_image": []})",
                             entry("bad\xFF", ""), caps});
    serveEntries(kNewApps, {R"({"app_name": 3, "app_link": "a"})", R"({"app_link": "a"})", entry("x")});
    serveApps(kPopularApps, 20'000);
    begin();
    play("host setAppList\nback\nwait 1");
    // An entry without a name of text is kept with an empty one; one with the same link as an earlier one is not.
    EXPECT_THAT(namesIn(kExitApps), ElementsAre("%s%n{}é", "bad\uFFFD", "caps"));
    EXPECT_THAT(namesIn(kNewApps), ElementsAre("", "x"));
    // The id was sent as the text "9"; it is not converted but read as 0, and the entry is kept.
    EXPECT_EQ(kExitApps.apps()[0].app_id, 0);
    // The name is full of formatting marks, so it comes out unchanged only if no step on the way
    // to the label uses it as a format string.
    play("expect text %s%n{}é/name %s%n{}é\nexpect shown gengduo/bad\uFFFD");
    EXPECT_EQ(kPopularApps.apps().size(), AppManager::kMostApps);
    // An address is on the web whatever case its scheme is written in.
    const std::vector<Node*> pictures = filled("TuiChuView/gengduo");
    // Three apps are in the list, but one has an array for its icon address and another an empty
    // one, which leaves a single picture.
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0]->name(), "caps");

    // What the game tells of its nodes is text that a strict reader takes.
    const playtest::Reply tree = playtest::execute(game(), "tree");
    rapidjson::Document document;
    // By default rapidjson lets malformed UTF-8 inside strings pass; this flag makes it an error,
    // which matters because node names come from what the server sent.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(tree.json.c_str());
    EXPECT_FALSE(document.HasParseError()) << rapidjson::GetParseError_En(document.GetParseError());
}

TEST(AppAnswer, BytesOfNamesAndLinksThatAreNotUtf8ReadAsReplacementCharacters) {
    const std::string mark = "\uFFFD";
    // A sequence that starts well and breaks off becomes one mark, as E6 B8 before the letter a
    // does, while each byte of a sequence that could never be valid gets a mark of its own, as
    // with C0 AF. The literals are split after an escape where a or b follows, since a hex escape
    // would swallow that letter as another digit.
    for (const auto& [sent, read] : std::vector<std::pair<std::string, std::string>>{
             {"café 游戏 🎈", "café 游戏 🎈"},
             {"a\xFF"
              "b\xFE",
              "a" + mark + "b" + mark},
             {"\x80\xBF", mark + mark},                        // continuations without a lead
             {"\xC0\xAF\xC1\x81", mark + mark + mark + mark},  // overlong
             {"\xE6\xB8"
              "a\xF0\x9F\x8E",
              mark + "a" + mark},                                 // cut short
             {"\xED\xA0\x80", mark + mark + mark},                // a surrogate
             {"\xF4\x90\x80\x80", mark + mark + mark + mark}}) {  // past U+10FFFF
        const std::vector<APP_TYPE> apps =
            readApps(engine::format(R"({"data": {"apps": [{"app_name": "{}", "app_link": "{}", "app_image": "{}"}]}})",
                                    sent, sent, sent),
                     1);
        ASSERT_EQ(apps.size(), 1U) << sent;
        EXPECT_EQ(apps[0].app_name, read);
        EXPECT_EQ(apps[0].app_link, read);
        // The icon's address is handed on byte for byte, unlike the name and the link.
        EXPECT_EQ(apps[0].app_image, sent);
    }
}

TEST_F(AppListsTest, AFailingServerIsAskedEverMoreSlowlyUntilItAnswers) {
    server.serve(pathOf(kExitApps), {.status = 500});
    resume();
    play("host setAppList\nback\nwait 10");
    const long early = requestsFor(pathOf(kExitApps));
    play("wait 10");
    // Three to six tries fall in the first ten seconds and exactly one in the next ten, so the
    // pauses have to grow; a steady pace would give about the same number twice.
    EXPECT_THAT(early, testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_EQ(requestsFor(pathOf(kExitApps)), early + 1);

    // Now the list comes, but not yet its icons: the app is shown bare meanwhile.
    serveApps(kExitApps, 1);
    play("wait 30\nexpect shown TuiChuView/gengduo/tuichu0");
    EXPECT_LE(requestsFor("/icon?tuichu0"), 7);
    EXPECT_TRUE(filled("TuiChuView/gengduo").empty());
    serveIcon();
    // Serving the icon does not make the game ask for it, so the wait has to be long enough to
    // reach the next try.
    play("wait 31");
    EXPECT_EQ(filled("TuiChuView/gengduo").size(), 1U);
}

TEST_F(AppListsTest, AListTooLargeIsAskedForOnceInARun) {
    // A body over the size limit is final, unlike a status of 500, which is tried again: neither a
    // minute of waiting nor a second message from the host brings another request.
    server.serve(pathOf(kNewApps), {.body = std::string(9 << 20, ' ')});
    begin();
    play("host setAppList\nwait 60\nhost setAppList\nwait 1");
    EXPECT_EQ(requestsFor(pathOf(kNewApps)), 1);
    EXPECT_EQ(log.count("too large"), 1);
    EXPECT_FALSE(kNewApps.isReady());
    EXPECT_TRUE(kExitApps.isReady() && kPopularApps.isReady());
}

TEST_F(AppListsTest, AnIconThatFailsIsBareInEveryListAtOnce) {
    const std::string dead = server.url("/dead");
    serveEntries(kExitApps, {entry("dead", dead)});
    serveEntries(kNewApps, {entry("dead", dead)});
    // This list is held up on purpose, so that it can arrive later, when the icon's address has
    // already failed.
    server.serve(pathOf(kPopularApps), {.status = 500});
    begin();
    play("host setAppList\nwait 1");
    ASSERT_TRUE(kExitApps.isReady() && kNewApps.isReady());
    // Bare means that the reference is set but holds no picture. An unset reference does not
    // count, so an icon nobody has given up on fails this check.
    const auto bare = [](const AppList& list) {
        const TextureRef& image = list.apps().at(0).image;
        return image && !hasPicture(image);
    };

    // Asked for in the same frame, the icon fails for both lists; the client holds back the second failure twice as
    // long as the first, which stands in for both.
    AppManager::getInstance().requestIcon(kExitApps, 0);
    AppManager::getInstance().requestIcon(kNewApps, 0);
    play("wait 0.6");
    EXPECT_TRUE(bare(kExitApps));
    EXPECT_TRUE(bare(kNewApps));

    // A list that comes while the address is failing is bare at once, though the client holds its failure back.
    serveEntries(kPopularApps, {entry("dead", dead)});
    // Short steps, at most 200 or ten seconds of play, stop soon after the list arrives. One long
    // wait would also pass if the icon became bare only much later.
    for (int step = 0; step < 200 && !kPopularApps.isReady(); ++step) play("wait 0.05");
    ASSERT_TRUE(kPopularApps.isReady());
    play("wait 0.1");
    EXPECT_TRUE(bare(kPopularApps));
}

TEST_F(AppListsTest, AnIconBodyLargerThanAnyRealIconIsBareAndNotAskedForAgain) {
    serveEntries(kExitApps, {entry("large"), entry("small")});
    begin();
    // The bytes past a picture's end leave it whole, so that only the size of the body tells the two apart.
    serveIcon("/icon?small", 40, 30, 1000);
    // The added bytes alone reach the limit, so with the picture in front of them the body is past
    // it.
    serveIcon("/icon?large", 40, 30, AppManager::kLargestIconBody);
    play("host setAppList\nwait 2");
    const std::vector<APP_TYPE>& apps = kExitApps.apps();
    ASSERT_EQ(apps.size(), 2U);
    EXPECT_TRUE(hasPicture(apps[1].image));
    EXPECT_TRUE(apps[0].image && !hasPicture(apps[0].image));
    // Even an explicit request for the icon does not reach the server again, so the count below
    // stays at one.
    AppManager::getInstance().requestIcon(kExitApps, 0);
    play("wait 2");
    EXPECT_EQ(requestsFor("/icon?large"), 1);
}

TEST_F(AppListsTest, BadgesOnALongListNeverTouch) {
    serveApps(kPopularApps, 15);
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        prepare({.seed = seed, .server = server.url()});
        resume();
        play("host setAppList");
        const auto& badges = AppManager::getInstance().Bottom_New;
        // The search finds neighbours less than two apart: 3 and 5 pass, while 3 and 4, a repeated
        // place or a falling order are found. Calling back() below needs at least one badge.
        EXPECT_EQ(std::ranges::adjacent_find(badges, [](int a, int b) { return b - a < 2; }), badges.end());
        EXPECT_LT(badges.back(), 15);
    }
}

TEST(ShortName, IsCutBetweenCharacters) {
    const auto letters = [](std::size_t count) { return std::string(count, 'a'); };
    // The expected lengths are in bytes, and each Chinese character takes three. After 33 letters
    // the first one ends at byte 36 and is kept; after 34 it would end at byte 37, so the cut
    // falls back to 34. Hyphens count differently from letters: forty of them stay whole, while 37
    // letters lose one.
    for (const auto& [name, bytes] : {std::pair{"--" + letters(34), 36U},
                                      {letters(37), 36},
                                      {"--" + letters(38), 35},
                                      {std::string(40, '-'), 40},
                                      {letters(34) + "游戏", 34},
                                      {letters(33) + "游戏", 36}}) {
        EXPECT_EQ(AddMoreView::shortName(name), name.substr(0, bytes));
    }
}

TEST_F(AppListsTest, TimersLetGoOfWhatWasTakenAway) {
    resume();  // no icon is served, so the slots keep waiting for theirs
    play("host setAppList\nwait 1");
    Node& button = MainLayer::getInstance().add<MoreGamesView>().ui("moregames");
    auto& apps = button.child<AddMoreView>("addMoreView");
    button.removeChild("icon");
    apps.ui("root").firstChild().removeFromParent();
    // The timers first run with only some of their nodes gone, and after the next removal with the
    // whole view gone. Coming through both waits is the real check.
    play("wait 0.5");
    button.removeChild("addMoreView");
    play("wait 2");
    EXPECT_TRUE(button.isVisible());
}

}  // namespace
