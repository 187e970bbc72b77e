/*
 * Plays a whole spa visit by carrying tools from a paged tray to spots on the girl, and checks
 * what each treatment leaves on her, in the mask's pixels and in the stored rewards. A drag runs
 * from pickUp() through moveTo() to drop(), which share the finger's place and the offset to the
 * tool's working end. washHair(), cleanFace() and pamper() must run in that order, since each one
 * starts on the tray page where the one before stopped. Further tests cover the layout, skipped
 * steps, sound and the tools' pictures.
 */
#include "engine/scene/Sprite.h"
#include "game/areas/work/spa/SpaView.h"
#include "game/areas/work/spa/Treatments.h"
#include "game/framework/pixels/DrawManager.h"
#include "play/EconomyTest.h"

#include <algorithm>

using namespace engine;

namespace {

class SpaScenario : public EconomyTest {
protected:
    void enter() { play("tap step#7\nwait 7\nexpect scene 12"); }
    // Looks the node up afresh on each call. The cast is to a reference, so it throws if the view
    // found is not a SpaView.
    Node& onGirl(std::string_view path) { return dynamic_cast<game::SpaView&>(shown("SpaView")).ui(path); }

    void turnPage() {
        // Cutting the tray to the window keeps both ends of the drag on the screen when the
        // background is wider than that.
        const Rect tray = shown("SpaToolView/bg").worldBox().intersection(Rect::of(windowSize()));
        // The finger goes from 95% to 65% of the visible width: on a tray 1000 wide, from 950 to
        // 650.
        const Vec2 start = tray.centre() + tray.size().at({0.45f, 0});
        game().drag({start, start - tray.size().at({0.3f, 0})});
        play("wait 0.4");
    }

    /// Pulls the tool out of the tray, and carries it up the side of the room, clear of the girl.
    void pickUp(std::string_view tool, Vec2 tip = {0.5f, 0.5f}) {
        const Vec2 start = shown(format("SpaToolView/{}", tool)).worldBox().centre();
        game().touch(TouchPhase::Began, start);
        // Lifting the finger by 70 units pulls the tool out. The copy that is then carried is
        // fetched only after the wait, as it is needed to measure the tip.
        game().touch(TouchPhase::Moved, start + Vec2{0, 70});
        play("wait 0.6");
        const Node& copy = *dynamic_cast<game::DropView&>(shown("SpaToolView")).getDropingView();
        // The offset runs from the copy's own position to its working end, where tip is a fraction
        // of its size counted from the lower left. It is measured once per drag, so it holds only
        // while the copy keeps its size and angle.
        toTip_ = copy.toWorld(copy.size().at(tip)) - copy.worldPosition();
        game().touch(TouchPhase::Moved, finger_ = windowSize().at({0.98f, 0.3f}));
    }
    /// Puts the tool's working end on that point.
    void moveTo(Vec2 point) { game().touch(TouchPhase::Moved, finger_ = point - toTip_); }
    // Lets go at the last place touched, so a pickUp() must come first. The wait gives the game
    // time to finish what the drop set off.
    void drop() {
        game().touch(TouchPhase::Ended, finger_);
        play("wait 1.1");
    }
    /// One drag, in which the tool rests on each of the group's children.
    void use(std::string_view tool, std::initializer_list<std::string_view> groups, Vec2 tip = {0.5f, 0.5f}) {
        pickUp(tool, tip);
        for (const std::string_view group : groups) {
            for (const Node* spot : onGirl(group).children()) {
                // Resting is done by five moves to the same point, with no wait between them.
                // Groups are visited in the order given, which matters when a later one only
                // appears through work on an earlier one.
                for (int move = 0; move < 5; ++move) moveTo(spot->worldPosition());
            }
        }
        play(format("wait 0.5\nshot spa_{}", tool));
        drop();
    }
    /// One drag to and fro over the whole mask.
    void sweepMask(std::string_view tool, Vec2 tip) {
        pickUp(tool, tip);
        const Node& mask = onGirl("mianmo");
        for (int row = 0; row <= 6; ++row) {
            for (int step = 0; step <= 30; ++step) {
                // Even rows run from right to left and odd ones back, so each row starts on the
                // side where the last one ended and the path never jumps. Row 0 begins at the top
                // right corner and row 6 runs along the bottom edge, 217 moves in all.
                const auto along = static_cast<float>(row % 2 ? step : 30 - step);
                moveTo(mask.toWorld(mask.size().at({along / 30, 1 - static_cast<float>(row) / 6})));
            }
            if (row == 2) play(format("shot spa_{}", tool));
        }
        drop();
    }

    /// How many of the group's children, or of those with that name, can be made out.
    int showing(std::string_view group, std::string_view name = {}) {
        return static_cast<int>(std::ranges::count_if(onGirl(group).children(), [&](Node* spot) {
            // Opacity 1 counts as gone, because rinsed foam is left at 1 rather than 0. A spot
            // scaled to nothing is not counted either.
            return (name.empty() || spot->name() == name) && spot->isShown() && spot->opacity() > 1 &&
                   spot->scaleX() > 0;
        }));
    }
    // Also true for a group without children.
    bool allShow(std::string_view group) { return showing(group) == std::ssize(onGirl(group).children()); }
    static const Image& mask() { return game::DrawManager::getInstance().getInitImageIcon(game::spa::kBareMask); }
    static int strongestMaskPixel() {
        int alpha = 0;
        // Starts at byte 3 and steps by whole pixels, so only alpha is read. The result is 0 when
        // no pixel is opaque at all.
        for (std::size_t i = 3; i < mask().bytes.size(); i += Image::kPixelBytes)
            alpha = std::max<int>(alpha, mask().bytes[i]);
        return alpha;
    }

    void washHair();
    void cleanFace();
    void pamper();

    static constexpr Vec2 kShowerHead{0.5f, 0.74f};
    Vec2 finger_;
    Vec2 toTip_;
};

// Uses tray pages 1 to 3 and ends on the third. Both rounds rinse the foam and then pass over
// "shi_fa", which has to show wet spots before the dryer can remove them.
void SpaScenario::washHair() {
    for (const auto& [soap, shower] : {std::pair{"xifaye", "pentou1"}, {"hufasu", "pentou2"}}) {
        use(soap, {soap});
        EXPECT_TRUE(allShow(soap));
        use(shower, {soap, "shi_fa"}, kShowerHead);
        EXPECT_EQ(showing(soap), 0);
        EXPECT_GT(showing("shi_fa"), 0);
        for (const Node* foam : onGirl(soap).children()) EXPECT_EQ(foam->opacity(), 1) << "it can be applied again";
        turnPage();
    }
    use("chuifengji", {"shi_fa"}, {0.65f, 0.83f});
    EXPECT_EQ(showing("shi_fa"), 0);
    EXPECT_EQ(onGirl("toufa_gan").opacity(), 255);
    EXPECT_EQ(onGirl("toufa").opacity(), 0);
    // The foam spots serve here merely as places on the hair to carry the band to.
    use("faqia", {"xifaye"});
    play("expect shown toufa_dai\nexpect not shown toufa_gan");
}

void SpaScenario::cleanFace() {
    turnPage();
    use("ximiannai", {"ximiannai"});
    EXPECT_TRUE(allShow("ximiannai"));
    use("pentou3", {"ximiannai", "shi_lian"}, kShowerHead);
    EXPECT_EQ(showing("ximiannai"), 0);
    EXPECT_GT(showing("shi_lian"), 0);
    use("maojin", {"shi_lian"});
    EXPECT_EQ(showing("shi_lian"), 0);

    // On this page the order of tools decides the outcome: the needle turns pimples into
    // "liunong", the swab wipes those to "hongyin", and the last tool clears the marks.
    turnPage();
    const int pimples = showing("doudou", "doudou");
    use("mianbang", {"doudou"}, {0.13f, 0.74f});
    use("fencizhen", {"doudou"}, {0, 1});
    EXPECT_EQ(showing("doudou", "liunong"), pimples) << "the swab came too early to wipe anything";
    use("mianbang", {"doudou"}, {0.13f, 0.74f});
    // The two counts agree only if nothing but red marks is left in the group.
    EXPECT_EQ(showing("doudou"), showing("doudou", "hongyin"));
    use("xiaodushui", {"doudou"});
    EXPECT_EQ(showing("doudou"), 0);
}

// Begins by turning to page 6 and ends on page 7. The cream goes on first, since the "hulishuang"
// spots are also where later tools are led.
void SpaScenario::pamper() {
    turnPage();
    use("hulishuang", {"hulishuang"});
    EXPECT_TRUE(allShow("hulishuang"));
    use("yantie", {"yantie"});
    play("tap patch#1\nwait 1.1");
    EXPECT_EQ(showing("yantie"), 1) << "one patch a drag, and no peeling until both are on";
    use("yantie", {"yantie"});
    // With both patches on, peeling the second takes away its own dark circle and leaves the first
    // one.
    play("shot spa_patches\ntap patch#2\nwait 1.1\nexpect shown dark_circle#1\nexpect not shown dark_circle#2");
    use("pentou4", {"hulishuang"}, kShowerHead);
    play("tap patch#1\nwait 1.1");
    // None of the counts can be negative, so a sum of 0 means that cream, patches and dark circles
    // are all gone.
    EXPECT_EQ(showing("hulishuang") + showing("yantie") + showing("face/heiyanquan"), 0);

    turnPage();
    use("zhenglianqi", {"hulishuang"});
    // The mask must be blank before it is painted, or the full match after the sweep would prove
    // nothing.
    EXPECT_LE(strongestMaskPixel(), 1);
    const TextureRef bare = onGirl("mianmo").as<Sprite>()->texture();
    sweepMask("mianmo", {0.5f, 0.5f});
    EXPECT_NE(onGirl("mianmo").as<Sprite>()->texture(), bare);
    // Compares every byte, so a single patch missed by the sweep fails it.
    EXPECT_TRUE(mask().bytes == assets().image("sp_spa/sy/sp_mianmo2.png").bytes);
    // One drag lays one slice, hence as many drags as there are slices.
    for (std::size_t slice = 0; slice < onGirl("shuiguopian").children().size(); ++slice)
        use("shuiguopian", {"shuiguopian"});
    EXPECT_TRUE(allShow("shuiguopian"));
    sweepMask("pentou5", kShowerHead);
    EXPECT_LT(strongestMaskPixel(), 16);
    EXPECT_GT(mask().pixel(mask().width / 2, mask().height / 2).g, 200) << "it pales away, and does not turn grey";
    EXPECT_EQ(showing("shuiguopian"), 0);
}

TEST_F(SpaScenario, AWholeVisitTreatsHerAndPaysOnce) {
    for (const auto& [window, girl] : {std::pair{Size{1680, 720}, 3}, {Size{1024, 768}, 2}}) {
        SCOPED_TRACE(window.width);
        prepare({.size = window});
        resume(format("set jinbi 100\nset xuanze_juese {}", girl));
        enter();
        play(format("expect image SpaView/face sp_spa/st/sp_face{}.png\nshot spa_arrival_{}", girl, girl));
        washHair();
        cleanFace();
        pamper();
        turnPage();
        use("jianzi", {"zamei"}, {0, 1});
        EXPECT_EQ(showing("zamei"), 0);
        use("fendi_ping", {"hulishuang"});
        // Still the 100 she came with: the visit is not paid before the next tool is used.
        play("expect stored jinbi 100");
        // The first tool completes the visit and brings 200, and the second must leave coins and
        // both counters as they are.
        for (const char* tool : {"geli", "fendi"}) {
            use(tool, {"hulishuang"});
            play(
                "expect stored jinbi 300\nexpect stored chengjiu_id_30_current 1\nexpect stored chengjiu_id_31_current "
                "1");
        }
        play(format("shot spa_done_{}\ntap SpaTuiChuView/tuichu\nwait 2\nexpect scene 5", girl));
    }
}

TEST_F(SpaScenario, TheTrayGrowsWithTheWindowButLeavesHerShouldersInView) {
    for (const Size window : {Size{1024, 768}, Size{1680, 720}, Size{2520, 1080}}) {
        SCOPED_TRACE(window.width);
        prepare({.size = window});
        resume();
        enter();
        const Rect body = onGirl("shenti").worldBox();
        for (int page = 1; page <= 8; ++page, turnPage()) {
            for (const Node* tool : shown(format("SpaToolView/tool{}", page)).children()) {
                const Rect box = tool->worldBox();
                // A box cut to the window equals itself only if no part of it lies outside.
                EXPECT_EQ(box.intersection(Rect::of(windowSize())), box) << tool->name();
                // For a body whose top is at 600 and whose height is 400, tools must stay below
                // 500, which leaves its upper quarter clear.
                EXPECT_LT(box.top(), body.top() - body.height / 4) << tool->name();
            }
        }
    }
}

TEST_F(SpaScenario, SkippingTheHairPutsItUpAndTheNextVisitStartsAfresh) {
    resume();
    enter();
    use("xifaye", {"xifaye"});
    // Six turns from page 1 lead to page 7, where the mask used below lies.
    for (int page = 1; page < 7; ++page) turnPage();
    play("expect shown toufa_dai\nexpect not shown toufa");
    EXPECT_EQ(showing("xifaye"), 0);
    sweepMask("mianmo", {0.5f, 0.5f});

    play("tap SpaTuiChuView/tuichu\nwait 3");
    enter();
    play("expect shown toufa");
    EXPECT_LE(strongestMaskPixel(), 1);
}

TEST_F(SpaScenario, HerEyesStayShutAndTheShowerRunsUntilItIsPutDown) {
    resume();
    enter();
    pickUp("pentou1");
    play("wait 2\nexpect shown yanpi\nexpect sound pentou.mp3");
    EXPECT_EQ(game().audio.loops.size(), 1U);
    // Released directly and not through drop(), whose wait would hide a shower or a closed eye
    // that lingers after the release.
    game().touch(TouchPhase::Ended, finger_);
    play("expect not shown yanpi");
    EXPECT_TRUE(game().audio.loops.empty());
}

TEST_F(SpaScenario, EveryToolIsDrawnWithItsWorkingEndWhereItWorks) {
    constexpr int kSlack = 10;
    resume();
    for (const game::spa::Tool& tool : game::spa::kTools) {
        if (tool.picture.empty() || tool.name == "faqia") continue;  // The band is hollow.
        const Image picture = assets().image(tool.picture);
        const auto column = static_cast<int>(tool.tip.x * static_cast<float>(picture.width));
        // Tips count upwards from the bottom and picture rows downwards from the top. A tip at
        // (0.5, 0.75) in a picture of 200 by 400 is column 100, row 100.
        const auto row = static_cast<int>((1 - tool.tip.y) * static_cast<float>(picture.height));
        bool inked = false;
        for (int y = row - kSlack; y <= row + kSlack; ++y) {
            // One clearly opaque pixel within 10 of the tip, in a square of 21 by 21, is enough.
            for (int x = column - kSlack; x <= column + kSlack; ++x) inked |= picture.pixel(x, y).a > 128;
        }
        EXPECT_TRUE(inked) << tool.name;
    }
}

}  // namespace
