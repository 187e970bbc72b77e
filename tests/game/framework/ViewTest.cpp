/*
 * Covers who gets a touch first, how popups open and close, what counts as a hit on a button, and
 * where layouts and their animations end up. Greedy views claim each touch and write themselves
 * into heard, so after a tap the fixture knows which view was asked first. The later tests write
 * small layout files, load them through ReaderManager and compare the result with places worked
 * out for the window of 2100 x 1536.
 */
#include "engine/skeleton/Skeleton.h"
#include "game/data/DataManager.h"
#include "game/framework/FrameworkTest.h"
#include "game/framework/effects/DragonBonesManager.h"

using namespace game;

namespace {

/// Claims every touch, and tells that it got one.
template <class Base>
struct Greedy : Base {
    // The reference leads to the fixture's own pointer, so that pointer must outlive the view.
    explicit Greedy(Node*& hearer) : heard(hearer) {}

    bool onTouchBegan(const Touch&, Event&) override {
        heard = this;
        return true;
    }

    Node*& heard;
};

class ViewTest : public FrameworkTest {
protected:
    SUIView& openPopup() { return stage().add<Greedy<SUIView>>(heard); }

    Node* whoHearsATap() {
        // Cleared first, so that an old answer cannot pass for a new one when no view hears the
        // tap.
        heard = nullptr;
        game().tap({10, 10});
        return heard;
    }

    Node* heard = nullptr;
};

TEST_F(ViewTest, TheNewestPopupIsAskedFirstInWhateverOrderTheyClose) {
    Node& screen = stage().addChild(make<Greedy<BaseView>>(heard), 1);
    Node& first = openPopup();
    Node& second = openPopup();
    EXPECT_EQ(whoHearsATap(), &second);
    first.removeFromParent();
    // One popup is open at this point, as when the second was opened. A rank taken from the number
    // of open popups would make second and third equal, yet the third must be asked first.
    Node& third = openPopup();
    EXPECT_EQ(whoHearsATap(), &third);
    third.removeFromParent();
    EXPECT_EQ(whoHearsATap(), &second);
    second.removeFromParent();
    EXPECT_EQ(whoHearsATap(), &screen);
    EXPECT_EQ(DataManager::getInstance().getSUIView_index(), 0);
}

TEST_F(ViewTest, APopupPopsToItsScaleAndClosesDeaf) {
    auto& screen = stage().add<Greedy<BaseView>>(heard);
    const Weak<SUIView> popup = make<Greedy<SUIView>>(heard);
    popup->addGrayLayer();
    giveLayout(*popup, "");
    screen.addSUINode(*popup);
    // The popup grows from nothing to the scale of its layout, 1536 / 768 = 2, and not to 1.
    EXPECT_EQ(popup->getUINode()->scaleX(), 0);
    wait(0.5);
    EXPECT_EQ(popup->getUINode()->scaleX(), 2);
    EXPECT_EQ(popup->child("grayLayer").opacity(), 255);

    int closings = 0;
    BaseView::removeSUINode(*popup, [&] { ++closings; });
    // While the popup closes, taps go to the screen behind it and the callback has not run yet.
    // The weak reference turns empty once the view is gone.
    EXPECT_EQ(whoHearsATap(), &screen);
    EXPECT_EQ(closings, 0);
    wait(0.5);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(popup);
}

TEST_F(ViewTest, OnlyAButtonThatCanBeSeenIsHit) {
    auto& view = stage().add<BaseView>();
    giveLayout(view, "<sprite name='button' image='square.png' at='100 100'/>");
    Node& button = view.ui("button");
    // The 80 x 80 picture covers 120 to 280 in the window both ways, edges included.
    EXPECT_TRUE(BaseView::getIsClickNode(&button, {280, 120}));
    EXPECT_FALSE(BaseView::getIsClickNode(&button, {281, 120}));
    // The margin of 10 is in layout units: 200 + (40 + 10) x 2 = 300.
    EXPECT_TRUE(BaseView::getIsClickNodeRect(&button, {300, 200}, 10));
    EXPECT_FALSE(BaseView::getIsClickNodeRect(&button, {301, 200}, 10));
    // The radius of 20 is in window units and the rim lies outside: 19 away is a hit, 20 is not.
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(&button, {219, 200}, 20));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(&button, {220, 200}, 20));
    view.setVisible(false);
    EXPECT_FALSE(BaseView::getIsClickNode(&button, {200, 200}));
    view.setVisible(true);
    button.setOpacity(0);
    EXPECT_FALSE(BaseView::getIsClickNode(&button, {200, 200}));
}

TEST_F(ViewTest, LayoutsAreScaledAndPlacedInTheWindow) {
    // Drawn for this size, a layout is a third as wide as the window and half as tall.
    constexpr Size kDesign{700, 768};
    // The window is 3 times as wide and 2 times as tall as the layout. SCALE_FIT takes 2,
    // SCALE_COVER 3, and SCALE_STRETCH each along its own axis. Covering makes the height 2304, so
    // centring puts the lower edge at (1536 - 2304) / 2 = -384.
    files.write("plain.csb", "<layout size='700 768'/>");
    const std::tuple<ALIGNTYPE, SCALETYPE, Rect> cases[] = {
        {ALIGN_CENTER, SCALE_FIT, {350, 0, 1400, 1536}},
        {ALIGN_CENTER, SCALE_COVER, {0, -384, 2100, 2304}},
        {ALIGN_NONE, SCALE_STRETCH, {0, 0, 2100, 1536}},
        {ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT, {0, 0, 1400, 1536}},
        {ALIGN_TOP_LEFT, SCALE_FULL_WIDTH, {0, -768, 2100, 2304}},
        {ALIGN_MIDDLE_LEFT, SCALE_NONE, {0, 384, 700, 768}},
        {ALIGN_TOP_CENTER, SCALE_NONE, {700, 768, 700, 768}},
        {ALIGN_BOTTOM_RIGHT, SCALE_FIT, {700, 0, 1400, 1536}},
        {ALIGN_TOP_RIGHT, SCALE_NONE, {1400, 768, 700, 768}},
        {ALIGN_MIDDLE_RIGHT, SCALE_NONE, {1400, 384, 700, 768}},
        {ALIGN_BOTTOM_CENTER, SCALE_NONE, {700, 0, 700, 768}},
    };
    for (const auto& [align, scale, box] : cases) {
        EXPECT_EQ(ReaderManager::getNodeFromStudio("plain.csb", align, scale, kDesign).worldBox(), box) << align;
    }
}

TEST_F(ViewTest, ALayoutsTimelineStartsPosedAndIsStoppedByItsTag) {
    files.write("walk.csb", "<layout><node name='n'><track of='x' keys='0 10; 1 20'/></node></layout>");
    Node& root = stage().addChild(ReaderManager::getActionNodeFromStudio("walk.csb", ALIGN_NONE, SCALE_NONE, true));
    // No time has passed yet, so the first key, 10, must be applied as soon as the layout is
    // loaded.
    EXPECT_TRUE(isAt(root.child("n").position(), {10, 0}));
    // After 1.5 seconds the repeating timeline is half way through its second round: 10 + 0.5 x 10
    // = 15.
    wait(1.5);
    root.stopAction(ReaderManager::kTimelineTag);
    wait(0.2);
    EXPECT_TRUE(isAt(root.child("n").position(), {15, 0}));
}

TEST_F(ViewTest, AFilesTimelineCarriesItsTagAndPlaysOnlyOnThatFilesLayout) {
    constexpr std::string_view kWalk = "<layout><node name='n'><track of='x' keys='0 10; 1 20'/></node></layout>";
    files.write("walk.csb", kWalk);
    files.write("other.csb", kWalk);
    Node& walk = stage().addChild(ReaderManager::getNodeFromStudio("walk.csb", ALIGN_NONE, SCALE_NONE));
    Node& other = stage().addChild(ReaderManager::getNodeFromStudio("other.csb", ALIGN_NONE, SCALE_NONE));
    // Both layouts hold the same text, yet the timeline moves only the one loaded from its own
    // file.
    for (Node* root : {&walk, &other}) {
        Action timeline = ReaderManager::getActionFromStudio("walk.csb", false);
        EXPECT_EQ(timeline->tag(), ReaderManager::kTimelineTag);
        root->run(std::move(timeline));
    }
    EXPECT_TRUE(walk.hasAction(ReaderManager::kTimelineTag));
    wait(0.5);
    EXPECT_TRUE(isAt(walk.child("n").position(), {15, 0}));
    EXPECT_TRUE(isAt(other.child("n").position(), {}));
    walk.stopAction(ReaderManager::kTimelineTag);
    wait(0.2);
    EXPECT_TRUE(isAt(walk.child("n").position(), {15, 0}));
}

TEST_F(ViewTest, MovingDressesAreFoundByNameAndPlacedByTheirHeight) {
    DragonBonesManager& dresses = DragonBonesManager::getInstance();
    const std::tuple<const char*, ALIGNTYPE, Vec2> cases[] = {
        {"anim_hunsha2_4", ALIGN_BOTTOM_CENTER, {1050, 768}},
        {"anim_lianyi2_2", ALIGN_TOP_CENTER, {1050, 768}},
        {"anim_lifu5_3", ALIGN_TOP_LEFT, {}},
    };
    for (const auto& [name, align, position] : cases) {
        Node& view = stage().addChild(dresses.getActionNodeFromDragonBones(name, align, SCALE_STRETCH));
        // 1050 and 768 are half the window each way, while the dress aligned to the top left stays
        // at the origin.
        EXPECT_TRUE(isAt(view.position(), position)) << name;
        wait(10);
        EXPECT_TRUE(view.children().at(0)->as<Skeleton>()->isPlaying()) << name;
    }
}

}  // namespace
