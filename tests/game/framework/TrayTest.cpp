/*
 * Drives a tray of tools by touch: dragging, tapping, locked tools, boxes and pages. Tray turns
 * the base class's callbacks into a drag, so one fixture serves both ToolView and MoveToolView.
 * During a drag a copy named drop_view travels in the effect layer while the original is hidden,
 * so tests look for the copy to learn whether a drag began. The layout has to be given before the
 * tray enters the stage, since entering records the places that tools are later put back to.
 */
#include "game/app/host/RewardVideoManager.h"
#include "game/framework/FrameworkTest.h"
#include "game/framework/guide/HeadManager.h"
#include "game/framework/trays/MoveToolView.h"

using namespace game;

namespace {

/// Drags whichever tool is picked up.
template <class Base>
struct Tray : Base {
    bool onToolDropBegan(const Touch& touch) override {
        // The node has to be set before onDropBegin(), which is not told what to drag. The this->
        // is needed because members of a base that depends on a template parameter are not looked
        // up without it.
        this->setDropNode(this->getClickNode());
        this->onDropBegin(touch, {}, {.withStreak = true});
        return true;
    }
    void onToolDropMoved(const Touch& touch) override { this->onDropMove(touch); }
    void onToolDropEnded(const Touch& touch) override { this->onDropEnd(touch); }
    void onToolClick(const Touch&) override { ++taps; }

    int taps = 0;
};

// comb, yingzi and noclick share one place, (100, 60), which is kComb in the window at twice the
// size. No tool stands at kEmptyPlace, which is (500, 60) here.
constexpr std::string_view kTools = R"(
    <node name="bg" size="1024 150"/>
    <node name="tool">
        <node name="tool1">
            <sprite name="comb" tag="1" image="square.png" at="100 60" scale="0.5">
                <sprite name="ribbon" image="square.png" size="30 10" at="5 6"/>
            </sprite>
            <sprite name="yingzi" tag="1" image="square.png" at="100 60"/>
            <sprite name="noclick" image="square.png" at="100 60"/>
            <node name="a_kai" tag="2"/><node name="a_guan" tag="3"/><node name="b_kai" tag="4"/><node name="b_guan" tag="5"/>
        </node>
        <node name="tool2" at="1024 0"/>
        <node name="tool3" at="2048 0"/>
    </node>)";
constexpr Vec2 kComb{200, 120};
constexpr Vec2 kEmptyPlace{1000, 120};

template <class Base>
class TrayFixture : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        tray = make<Tray<Base>>();
        giveLayout(*tray, kTools);
        stage().addChild(*tray);
    }

    Node& tool(std::string_view name) { return tray->ui("tool/tool1").child(name); }
    static Node* copy() { return effects().find("drop_view"); }

    Weak<Tray<Base>> tray;
};

using TrayTest = TrayFixture<ToolView>;

TEST_F(TrayTest, ACopyFollowsTheFingerAndFliesBack) {
    down(kComb);
    move({900, 800});
    wait(0.5);
    ASSERT_TRUE(copy());
    EXPECT_TRUE(isAt(copy()->position(), {900, 800}));
    // The tool's own 0.5, the layout's 2, and a further 1.2 for the copy being dragged.
    EXPECT_FLOAT_EQ(copy()->scaleX(), 0.5f * 2 * 1.2f);
    EXPECT_EQ(copy()->child("ribbon").boundingBox(), tool("comb/ribbon").boundingBox());
    EXPECT_FALSE(tool("comb").isVisible() || tool("yingzi").isVisible());

    up({900, 800});
    wait(0.15 - Engine::kFrameSeconds);
    // Half way between (900, 800) and (200, 120): the flight home takes 0.3 seconds, and the
    // second wait ends it.
    EXPECT_TRUE(isAt(copy()->position(), {550, 460}));
    wait(0.15);
    play("expect not shown drop_view\nexpect not shown MotionStreak\nexpect shown comb\nexpect shown yingzi");
    EXPECT_EQ(tray->getDropNode(), nullptr);
}

TEST_F(TrayTest, TheCopyOfAUsedUpToolFliesOffToTheLeft) {
    down(kComb);
    tool("comb").setOpacity(0);
    up(kComb);
    wait(0.15 - Engine::kFrameSeconds);
    // A tool with no opacity counts as used up. Its copy is 1050 to the left after half the
    // flight, so the whole flight is one window's width, 2100.
    EXPECT_TRUE(isAt(copy()->position(), kComb - kWindow.at({0.5f, 0})));
}

TEST_F(TrayTest, ADragThatIsCutShortLeavesNothingBehind) {
    const std::function<void()> ways[] = {
        [this] { tray->removeFromParent(); },
        [this] {
            up(kComb);
            tray->removeFromParent();
        },
        [this] {
            // The tool itself goes while its copy is in the air, so the release finds no original
            // to return to.
            tool("comb").removeFromParent();
            wait(0.1);
            up(kComb);
        },
        // A change of scene clears the effect layer first, and the screen a little later.
        [this] {
            effects().removeAllChildren();
            // A new head is put up and hidden, as it is during a drag. Removing the tray must show
            // it again although the copy went earlier.
            HeadManager::getInstance().addMoveHead(Vec2{}, kComb);
            HeadManager::getInstance().setMoveHeadVisible(false);
            move(kEmptyPlace);
            tray->removeFromParent();
        },
    };
    for (const auto& cutShort : ways) {
        SCOPED_TRACE(&cutShort - ways);
        // Each way starts from a new game and tray, as the one before has removed the tray or its
        // tool.
        SetUp();
        HeadManager::getInstance().addMoveHead(Vec2{}, kComb);
        down(kComb);
        play("expect shown drop_view\nexpect not shown move_head");
        cutShort();
        wait(0.5);
        play("expect not shown drop_view\nexpect not shown MotionStreak\nexpect shown move_head");
    }
}

TEST_F(TrayTest, ALockedToolAsksForAVideoAndIsNotDragged) {
    Node& locked = tool("comb");
    // The new name alone makes the tool a locked one: a touch then leads to the request for a
    // video, and neither a drag nor a tap is reported.
    locked.setName("icon_tiandian1_wan");
    locked.setTag(2);
    down(kComb);
    EXPECT_FALSE(copy());
    up(kComb);
    EXPECT_EQ(RewardVideoManager::getInstance().getOpenLock(), &locked);
    EXPECT_EQ(tray->taps, 0);
}

TEST_F(TrayTest, ATrayIsDeafWhileItSlidesIn) {
    tray->addComeAction(TOOL_IN_FROM_BOTTOM, true);
    EXPECT_TRUE(isAt(tray->position(), {0, -800}));
    wait(0.4);
    game().tap(tool("comb").worldPosition());
    // Had the tap been heard, a copy would still be on its way back for 0.3 seconds.
    EXPECT_FALSE(copy());
    wait(0.1);
    down(kComb);
    EXPECT_TRUE(copy());
}

TEST_F(TrayTest, AtMostOneBoxIsOpenAndEverythingCanBePutBack) {
    const auto shownHalves = [this] {
        std::string names;
        for (const char* name : {"a_kai", "a_guan", "b_kai", "b_guan"}) names += tool(name).isVisible() ? name : "";
        return names;
    };
    tray->onDecodeHeZiState(&tool("b_guan"));
    // Handing in a_guan shows a_kai in its place, and b, switched by the call before, goes back to
    // b_guan. Handing in a_kai turns a back as well.
    tray->onDecodeHeZiState(&tool("a_guan"));
    EXPECT_EQ(shownHalves(), "a_kaib_guan");
    tray->onDecodeHeZiState(&tool("a_kai"));
    EXPECT_EQ(shownHalves(), "a_guanb_guan");

    tray->onForeverJumpTool("comb", false);
    wait(0.25);
    EXPECT_TRUE(isAt(tool("comb").position(), {100, 110}));
    tray->initTool();
    // A jump that was still running would have lifted the tool again by now.
    wait(0.1);
    EXPECT_TRUE(isAt(tool("comb").position(), {100, 60}));
}

TEST_F(TrayTest, AResetGoesByTheLatestRecordOfAToolAndADropByTheFirst) {
    // Each entry into the scene records the tools again.
    tool("comb").setPosition({300, 40});
    tool("comb").setRotation(15);
    tray->removeFromParent();
    stage().addChild(*tray);
    tool("comb").setPosition({500, 90});

    // Two records exist: (100, 60) without rotation from SetUp(), and (300, 40) with 15 from the
    // second entry. The reset takes the later one, the end of a drop the earlier.
    tray->initTool();
    EXPECT_TRUE(isAt(tool("comb").position(), {300, 40}));
    EXPECT_EQ(tool("comb").rotation(), 15);

    tray->setDropNode(&tool("comb"));
    tray->onToolClickDropMoveEnd();
    EXPECT_TRUE(isAt(tool("comb").position(), {100, 60}));
    EXPECT_EQ(tool("comb").rotation(), 0);
}

class PagedTrayTest : public TrayFixture<MoveToolView> {
protected:
    void SetUp() override {
        TrayFixture::SetUp();
        tray->setMaxPage(3);
        tray->initPage(false);
        wait(1.2);
    }
};

TEST_F(PagedTrayTest, ASwipeOfMoreThanASeventhOfTheWindowTurnsOnePage) {
    // The swipes build on each other. A seventh of 2100 is 300, so -300 stays and -301 turns. -900
    // still turns a single page, and nothing lies beyond the first and the last.
    for (const auto& [distance, page] : {std::pair{900.0f, 1}, {-300, 1}, {-301, 2}, {-900, 3}, {-900, 3}, {301, 2}}) {
        swipe(kEmptyPlace, {distance, 0});
        EXPECT_EQ(tray->getCurrentPage(), page) << distance;
        EXPECT_TRUE(isAt(tray->ui(format("tool/tool{}", page)).worldPosition(), {})) << distance;
        // A layout apart, though this window is wider than the layout, and only the page that is shown is seen.
        EXPECT_EQ(tray->ui("tool").position().x, static_cast<float>(1 - page) * 1024) << distance;
        EXPECT_EQ(tray->ui("tool/tool3").position().x, 2048) << distance;
        for (int each = 1; each <= 3; ++each) {
            EXPECT_EQ(tray->ui(format("tool/tool{}", each)).isVisible(), each == page) << distance << " " << each;
        }
    }
    const std::vector<Node*> dots = tray->getUINode()->children().back()->children();
    ASSERT_EQ(dots.size(), 3U);
    // Page 2 is shown, so the middle dot is the marked one, and it stands at half of the layout's
    // 1024.
    EXPECT_EQ(dots[1]->as<Sprite>()->image(), "common/page_c.png");
    EXPECT_EQ(dots[1]->position().x, 512);
}

TEST_F(PagedTrayTest, AToolFollowsSidewaysUntilItIsPulledOut) {
    down(kComb);
    move(kComb + Vec2{500, 119});
    EXPECT_FALSE(copy());
    // Up to 119 upwards the tool itself moves, and only sideways. At 120 a copy takes over and the
    // tool goes back to its place.
    EXPECT_TRUE(isAt(tool("comb").worldPosition(), kComb + Vec2{500, 0}));
    move(kComb + Vec2{500, 120});
    EXPECT_TRUE(copy());
    wait(0.2);
    EXPECT_TRUE(isAt(tool("comb").worldPosition(), kComb));
}

TEST_F(PagedTrayTest, ASecondFingerDoesNothingDuringADrag) {
    down(kComb);
    move(kComb + Vec2{0, 200});
    game().engine().touch(TouchPhase::Began, kEmptyPlace, 1);
    // 900 to the left would turn the page if the second finger were heard.
    game().engine().touch(TouchPhase::Ended, kEmptyPlace - Vec2{900, 0}, 1);
    EXPECT_EQ(tray->getCurrentPage(), 1);
}

TEST_F(PagedTrayTest, OnlyAShortTouchOnAToolIsATap) {
    swipe(kEmptyPlace, {});
    // Each axis is measured by itself: 51 sideways is too far, but 50.9 with 50 downwards, about
    // 71 in all, is still a tap.
    swipe(kComb, {51, 0});
    play("expect not sound click_btn.mp3");
    swipe(kComb, {50.9f, -50});
    play("expect sound click_btn.mp3");
    EXPECT_EQ(tray->taps, 1);
}

}  // namespace
