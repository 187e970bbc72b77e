/*
 * Drives a horizontal scroll view and a vertical table with simulated fingers and frames, and
 * checks where their content comes to rest. Content larger than its view rests at offsets between
 * the view's size less the content's and zero. The fixtures build the widget as a member, and the
 * tests alternate touches with waits, because coasting, gliding and springing back take time.
 */
#include "engine/scene/Sprite.h"
#include "engine/widgets/TableView.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Direction = ScrollView::Direction;

class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        view.setContentSize({1000, 300});
        view.listenForTouches();
    }

    /// Puts a finger down and takes it that far in five frames.
    void drag(Vec2 from, Vec2 by) {
        // The finger stays down afterwards, so a test that wants a release calls up itself. Each
        // step is measured from the start, which makes the last one land on from + by.
        down(from);
        for (const float part : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
            move(from + by * part);
            wait();
        }
    }

    Node& holder = scene.add<Node>();
    ScrollView& view = holder.add<ScrollView>(Size{100, 50}, Direction::Horizontal);
};

TEST_F(ScrollViewTest, StaysUnderTheFingerInAScaledParentAndRestsWhenTheFingerRested) {
    holder.setScale(2);
    // Under a scale of 2, 100 points of the world are 50 of the view's own, hence -50. The rest of
    // 0.3 seconds before the lift keeps the drag from turning into a fling.
    drag({190, 90}, {-100, -40});
    wait(0.3);
    up({90, 50});
    wait(1);
    EXPECT_NEAR(view.contentOffset().x, -50, 0.01);
    EXPECT_EQ(view.contentOffset().y, 0);
}

TEST_F(ScrollViewTest, CoastsAfterAFlingAndStopsDeadAtItsEnd) {
    view.setBounces(false);
    view.setContentOffset({-750, 0});
    // The drag leads from -750 to -830, so coasting has 70 left before the end at 100 - 1000 =
    // -900. Checking each frame also catches an overshoot that is later taken back.
    drag({90, 20}, {-80, 0});
    up({10, 20});
    for (int frame = 0; frame < 60; ++frame) {
        wait();
        ASSERT_GE(view.contentOffset().x, -900);
    }
    EXPECT_EQ(view.contentOffset().x, -900);
}

TEST_F(ScrollViewTest, GivesPastItsEndAndSpringsBack) {
    drag({10, 20}, {80, 0});
    EXPECT_GT(view.contentOffset().x, 10);
    EXPECT_LT(view.contentOffset().x, 60);
    up({90, 20});
    wait(1.5);
    EXPECT_EQ(view.contentOffset(), Vec2{});
}

TEST_F(ScrollViewTest, GlidesUntilItArrivesOrIsTouched) {
    // The target is cut to the lower end, -900, and the glide still takes its full half second to
    // get there.
    view.scrollTo({-5000, 0}, 0.5f);
    wait(0.25);
    EXPECT_GT(view.contentOffset().x, -900);
    wait(0.25);
    EXPECT_EQ(view.contentOffset(), view.minOffset());

    view.scrollTo(view.maxOffset(), 0.5f);
    wait(0.2);
    const Vec2 caught = view.contentOffset();
    tap({10, 10});
    wait(1);
    EXPECT_EQ(view.contentOffset(), caught);
}

TEST_F(ScrollViewTest, RefusesOutsideItselfAndUnderAHiddenAncestor) {
    // The finger lands at 150, beyond the view's width of 100, and ends inside at 70: what counts
    // is where it began.
    drag({150, 20}, {-80, 0});
    holder.setVisible(false);
    drag({90, 20}, {-80, 0});
    EXPECT_EQ(view.contentOffset(), Vec2{});
}

using ScrollViewPixels = PixelTest;

TEST_F(ScrollViewPixels, ClipsToItsPlaceInTheWorld) {
    const Color red{255, 0, 0};
    auto& holder = scene.add<Node>();
    holder.setScale(2);
    auto& view = holder.add<ScrollView>(Size{30, 20});
    view.setPosition({10, 5});
    view.container().add<Sprite>(Texture::of(Image::filled(400, 400, red)));
    // Doubled by the holder, the view covers 20 to 80 across and 10 to 50 up, so (79, 49) is its
    // last pixel.
    EXPECT_TRUE(shows({20, 10}, red));
    EXPECT_TRUE(shows({79, 49}, red));
    for (const Vec2 outside : {Vec2{19, 30}, {80, 30}, {50, 9}, {50, 50}}) EXPECT_TRUE(shows(outside, kBlack));
}

/// A list of rows 30 high in a view 100 high. As in the game, its items move from cell to cell.
class TableViewTest : public EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    TableViewTest() {
        table.setDelegate(this);
        table.listenForTouches();
        fill(20);
    }

    void fill(std::size_t count) {
        while (items.size() < count) items.emplace_back(make<Node>());
        items.resize(count);
        table.reloadData();
    }

    int numberOfCellsInTableView(TableView&) override { return static_cast<int>(items.size()); }
    Size tableCellSizeForIndex(TableView&, int) override { return {100, 30}; }
    TableViewCell& tableCellAtIndex(TableView&, int index) override {
        auto& cell = make<TableViewCell>();
        cell.addChild(*items.at(index));
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override {
        tapped.push_back(cell.index());
        // Reloading from inside the callback replaces the cells while the touch is still being
        // handled, so the index is read first.
        table.reloadData();
    }

    // Declared before the table, and so built before it, because the table receives this object as
    // its data source.
    std::vector<Ref<Node>> items;
    std::vector<int> tapped;
    TableView& table = scene.add<TableView>(*this, Size{100, 100}, Direction::Vertical);
};

TEST_F(TableViewTest, HangsFromTheTopAndKeepsItsPlaceWhenReloaded) {
    EXPECT_EQ(items[0]->worldPosition().y, 70);
    // The place is kept from the top: 90 is three rows, so row 3 stands at 100 - 30 = 70 even when
    // the content grows from 600 to 900. Two rows are shorter than the view and still hang from
    // its top.
    table.setContentOffset(table.minOffset() + Vec2{0, 90});
    fill(30);
    EXPECT_EQ(items[3]->worldPosition().y, 70);
    fill(2);
    EXPECT_EQ(items[0]->worldPosition().y, 70);
}

TEST_F(TableViewTest, ACellOutOfSightLeavesTheSceneAndComesBackWithItsActions) {
    items[0]->run(forever(rotateBy(1, 90)));
    // At the lower end the rows 16 to 19 are in sight, the first of them partly. The turn must
    // stand still while its row is away: 45 degrees is half a second's worth, where 90 would mean
    // it had gone on.
    table.setContentOffset(table.maxOffset());
    wait(0.5);
    EXPECT_FALSE(items[0]->isRunning());
    EXPECT_EQ(table.container().children().size(), 4u);
    table.setContentOffset(table.minOffset());
    wait(0.5);
    EXPECT_NEAR(items[0]->rotation(), 45, 2);
}

TEST_F(TableViewTest, OnlyAFingerThatStaysTaps) {
    // Row 1 spans 40 to 70. The first finger strays by 5 and taps, the second goes 40 away and
    // returns too late, and the last one lands below the single row that is left.
    down({50, 55});
    move({55, 60});
    up({55, 60});

    down({50, 55});
    move({50, 95});
    move({50, 55});
    up({50, 55});

    down({50, 55});
    engine.touch(TouchPhase::Cancelled, {50, 55});

    down({50, 55});
    table.clearTouchedCell();
    up({50, 55});

    fill(1);
    tap({50, 10});
    EXPECT_EQ(tapped, std::vector{1});
}

}  // namespace
