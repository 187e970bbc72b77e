/*
 * Drives a list of cells by touch and checks where its rows stand and which cell numbers are
 * reported as chosen. Each cell's callback appends to clicks and then runs afterClick, which a
 * test may replace to change the list in the middle of a choice. Positions are window points,
 * where a row is 200 high. Filling the list starts a slide from its end, so a test waits for that
 * to finish before it relies on the rows. The last test drags a background view to its limits.
 */
#include "game/app/host/RewardVideoManager.h"
#include "game/framework/FrameworkTest.h"
#include "game/framework/lists/BgListView.h"
#include "game/framework/lists/ListView.h"

using namespace game;

namespace {

struct Cell : ListIconView {
    void onClick(Vec2) override { clicked(getIconNum()); }

    std::function<void(int number)> clicked;
};

/// Twenty rows of 100 units, of which four are in sight.
class ListTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        list = make<ListView>();
        // The table is built inside quyu, so the layout must be in place before fill().
        giveLayout(*list, "<node name='bg' size='250 500'/><node name='quyu' at='50 100' size='200 400'/>");
        stage().addChild(*list);
        fill();
    }

    void fill() {
        ListView::Cells cells;
        for (int number = 0; number < 20; ++number) {
            auto& cell = make<Cell>();
            cell.setIconNum(number);
            cell.setIsClickFlag(Cell::kGlowMark);
            cell.addFile("square.png");
            cell.clicked = [this](int chosen) {
                // The number is noted before afterClick runs, as that may replace the cells or
                // remove the list.
                clicks.push_back(chosen);
                afterClick();
            };
            cells.emplace_back(cell);
        }
        list->addIconView(std::move(cells), LIST_VERTICAL);
        list->playEndSlideStart();
    }

    /// The middle of that row of the window, counted from the top.
    static Vec2 row(float index) { return {300, 900 - 200 * index}; }
    Node& cell(int index) { return *list->cells().at(index); }

    Weak<ListView> list;
    std::vector<int> clicks;
    std::function<void()> afterClick = [] {};
};

TEST_F(ListTest, OpensFromItsEndAndATapMovesTheOneMark) {
    EXPECT_TRUE(isAt(cell(19).worldPosition(), row(3)));
    wait(0.5);
    EXPECT_TRUE(isAt(cell(0).worldPosition(), row(0)));
    cell(3).child("icon").setOpacity(0);
    // Row 3 has an invisible icon, and row(4), at height 100, lies below the region, which starts
    // at 200. Neither tap chooses a cell.
    for (const float index : {1, 2, 2, 3, 4}) game().tap(row(index));
    EXPECT_EQ(clicks, (std::vector{1, 2, 2}));
    EXPECT_FALSE(cell(1).find("list_yes"));
    // The icon and one mark: the second tap on the cell adds no second mark.
    EXPECT_EQ(cell(2).children().size(), 2U);
}

TEST_F(ListTest, ScrollingIsNoTapAndSurvivesAReload) {
    wait(0.5);
    // A drag of three rows brings cell 3 to the top, and changeList() must keep it there.
    game().drag({row(3), row(0)});
    wait(1);
    list->changeList();
    game().tap(row(0));
    EXPECT_EQ(clicks, std::vector{3});

    // 0.5 is a share of the whole list: half of twenty rows puts cell 10 on top.
    list->playStartSlideNum(0.5f);
    wait(0.5);
    EXPECT_TRUE(isAt(cell(10).worldPosition(), row(0)));
}

TEST_F(ListTest, AChosenCellMayRebuildOrCloseItsList) {
    wait(0.5);
    // The rebuild replaces the cell whose callback is still running, and starts the opening slide
    // anew, hence the wait after the tap.
    afterClick = [this] { fill(); };
    game().tap(row(1));
    wait(0.5);
    list->setIsDroped(true);
    swipe(row(2), {200, 0});
    afterClick = [this] { list->removeFromParent(); };
    swipe(row(3), {200, 0});
    EXPECT_EQ(clicks, (std::vector{1, 2, 3}));
    EXPECT_FALSE(list);
    EXPECT_FALSE(effects().find("drop_view"));
}

TEST_F(ListTest, ACellIsPulledOutOnlyWhenAllowedAndFarEnough) {
    wait(0.5);
    // Refused, as pulling out is not allowed yet. Of the later swipes, 120 is too short, 121 to
    // the left is enough, and the cell numbered -1 is not chosen.
    swipe(row(0), {121, 0});
    list->setIsDroped(true);
    swipe(row(1), {120, 0});
    swipe(row(2), {-121, 0});
    list->cells()[3]->setIconNum(-1);
    swipe(row(3), {121, 0});
    EXPECT_EQ(clicks, std::vector{2});
    EXPECT_TRUE(cell(2).isVisible());
}

TEST_F(ListTest, ALockedCellAsksForAVideoAndIsNotChosen) {
    wait(0.5);
    list->setIsDroped(true);
    list->cells()[2]->setIconName("icon_tiandian1_wan");
    swipe(row(2), {200, 0});
    game().tap(row(2));
    EXPECT_EQ(RewardVideoManager::getInstance().getOpenLock(), &cell(2));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(cell(2).find("list_yes"));
}

TEST_F(ListTest, ATouchBesideItSlidesThePanelOutUntilItIsCalledBack) {
    list->setIsClickClose(true);
    swipe(row(4), {});
    // 500 equals the width of bg, 250 units, at twice the size.
    EXPECT_TRUE(isAt(list->position(), {500, 0}));
    EXPECT_FALSE(list->isVisible());
    list->setListVisible(true);
    wait(0.5);
    game().tap(row(1));
    EXPECT_EQ(clicks, std::vector{1});
}

TEST_F(ListTest, ARegionOfItsOwnScaleShowsTheRowsAtTheLayoutsScale) {
    list->removeFromParent();
    list = make<ListView>();
    giveLayout(*list, "<node name='quyu' at='50 100' size='200 400' scale='0.8'/>");
    stage().addChild(*list);
    fill();
    wait(0.5);
    // These are the same points as for a region without a scale of its own: the 0.8 must not reach
    // the rows.
    EXPECT_TRUE(isAt(cell(0).worldPosition(), row(0)));
    EXPECT_TRUE(isAt(cell(3).worldPosition(), row(3)));
    game().tap(row(2));
    EXPECT_EQ(clicks, std::vector{2});
}

TEST_F(ListTest, CellsShorterThanAHundredAlongTheListGetRoomAroundThem) {
    struct Case {
        LIST_DIRECTION direction;
        Size cell;
        Size row;
    };
    // The region is 200 x 400.
    for (const auto& [direction, cellSize, rowSize] :
         {Case{LIST_VERTICAL, {50, 80}, {200, 100}}, Case{LIST_VERTICAL, {50, 120}, {200, 120}},
          Case{LIST_HORIZONTAL, {60, 50}, {100, 400}}, Case{LIST_HORIZONTAL, {120, 50}, {120, 400}}}) {
        // Across the list a row takes the region's full extent. Along it a row is at least 100
        // long, so 80 becomes 100 and 120 stays.
        auto& only = make<Cell>();
        only.setSize(cellSize);
        list->addIconView({Ref<ListIconView>(only)}, direction);
        auto* table = list->ui("quyu").children().front()->as<TableView>();
        ASSERT_TRUE(table);
        EXPECT_EQ(list->tableCellSizeForIndex(*table, 0), rowSize);
        EXPECT_EQ(list->tableCellSizeForIndex(*table, 1), Size{});
    }
}

using BackgroundTest = FrameworkTest;

TEST_F(BackgroundTest, ScrollsOneWayAndStopsAtItsEnds) {
    auto& view = stage().add<BgListView>();
    Node& content = make<Node>();
    view.addBgView(kWindow, kWindow, make<Node>(), BGLIST_BOTH);
    // This background takes the place of the first. It is 3150 wide, so it can go to 2100 - 3150 =
    // -1050 and no further.
    view.addBgView(kWindow, kWindow * 1.5f, content, BGLIST_HORIZONTAL);
    EXPECT_EQ(view.children().size(), 1U);
    down({2000, 500});
    move({1700, 100});
    EXPECT_TRUE(isAt(content.worldPosition(), {-300, 0}));
    move({0, 100});
    EXPECT_TRUE(isAt(content.worldPosition(), {-1050, 0}));
}

}  // namespace
