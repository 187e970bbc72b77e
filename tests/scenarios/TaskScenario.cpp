/*
 * Stores a task number, finds an outfit with that task's styles, puts it on through the panel at
 * home and checks the stars that the show pays. The outfit comes from a backtracking search of the
 * catalogue, and its items must be given before the panel opens, since they are picked there.
 * Further tests cover a tap that passes through a button and the random choice of tasks by level.
 */
#include "game/areas/quests/RenWuManager.h"
#include "play/HomeTest.h"

#include <set>

using namespace game;

namespace {

class TaskScenario : public HomeTest {
protected:
    /// An item for each style, from the catalogue, of which none takes another's place.
    static std::vector<GOUMAI_TYPE> outfitFor(const std::vector<int>& styles) {
        std::vector<GOUMAI_TYPE> outfit;
        std::set<std::string> taken;
        // Tries items for style number next and calls itself for the one after. If the rest cannot
        // be covered, the item is taken back out of outfit and taken and another is tried, so a
        // first choice that blocks a later style is undone. When no full outfit exists, outfit
        // ends up empty.
        const std::function<bool(std::size_t)> cover = [&](std::size_t next) {
            if (next == styles.size()) return true;
            for (const GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
                if (std::ranges::count(WuPinManager::getInstance().getWuPin(item.name, item.id).shuXing,
                                       styles[next]) == 0)
                    continue;
                if (!taken.insert(placeOf(item.name)).second) continue;
                outfit.push_back(item);
                if (cover(next + 1)) return true;
                outfit.pop_back();
                taken.erase(placeOf(item.name));
            }
            return false;
        };
        cover(0);
        return outfit;
    }

    static std::string placeOf(const std::string& category) {
        // Without an underscore rfind gives npos, and npos + 1 is 0, so the whole name is the
        // kind. A name that ends in _yifu gives yifu and then lianyiqun, the same place as for
        // shangyi and xiayi, so an outfit takes just one of these.
        const std::string kind = category.substr(category.rfind('_') + 1);
        const std::map<std::string, std::string> rivals{{"yifu", "lianyiqun"},  {"shangyi", "lianyiqun"},
                                                        {"xiayi", "lianyiqun"}, {"xiezi", "xie"},
                                                        {"toushi", "maozi"},    {"tousha", "maozi"},
                                                        {"penhua", "bao"},      {"san", "bao"},
                                                        {"banqiu", "bao"},      {"qiu", "bao"}};
        return rivals.contains(kind) ? rivals.at(kind) : kind;
    }
};

class EveryTask : public TaskScenario, public testing::WithParamInterface<int> {};

TEST_P(EveryTask, IsDressedForAndPaysItsStars) {
    const int task = GetParam();
    prepare({.size = task % 2 ? Size{1024, 768} : Size{1680, 720},
             .seed = static_cast<std::uint64_t>(task),
             .language = task % 2 ? "2" : "1"});
    resume(format("set renwu_id {}\n{}", task, owning({{"chongwu"}})));
    const std::vector<int> styles = RenWuManager::getInstance().getRenWu().shuXing;
    const std::vector<GOUMAI_TYPE> outfit = outfitFor(styles);
    // A failed search leaves the outfit empty. The test has to stop here then, because outfit[i]
    // is read for each style below.
    ASSERT_EQ(outfit.size(), styles.size());
    for (const GOUMAI_TYPE& item : outfit) GouMaiManager::getInstance().addGouMaiSong(item.name, item.id, item.yanSe);

    // Not yet dressed for the task, she stays in scene 5 when the show button is tapped.
    play(
        "tap ZhuRenWuView/renwu\nwait 1\ntap paidui\nwait 1\nexpect scene 5\ntap RenWuView/close\nwait 1\ntap "
        "ZhuUIView/home\nwait 4");
    openPanel();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        filter("shuxing", styles[i]);
        for (int index = 0; const GOUMAI_TYPE* item = panel().itemAt(index); ++index) {
            if (item->name == outfit[i].name) tapItem(index);
        }
    }
    // Two styles pay 2 stars, three pay 3, four pay 5 and five pay 6; at() throws for any other
    // number of styles.
    const int stars = std::array{2, 3, 5, 6}.at(styles.size() - 2);
    play(format(R"(
        tap JiaZhuangBanView/close
        wait 1.5
        tap ZhuRenWuView/renwu
        wait 1
        shot task-{}
        tap paidui
        wait 4
        expect scene 14
        expect stored xingxing null)",
                task));
    dismissPromotion();
    play(format(R"(
        wait 2
        shot cheers-{}
        wait 6
        shot reward-{}
        expect text zongjie/xingxing {}
        expect stored xingxing {}
        expect stored renwu_id 0
        tap tuichu
        wait 4
        expect scene 5)",
                task, task, stars, stars));
    EXPECT_TRUE(RenWuManager::getInstance().getZhuangBanShuXing().empty());
}

// Range leaves out its end, so the tasks are 1 to 20.
INSTANTIATE_TEST_SUITE_P(, EveryTask, testing::Range(1, 21));

TEST_F(TaskScenario, AShowThatSheIsNotDressedForLetsATapThroughToTheButtonBelow) {
    resume("set renwu_id 12");
    play("tap ZhuRenWuView/renwu\nwait 1\nexpect opacity RenWuView/paidui 254");
    // A dialog drawn with its close button under the show button.
    shown("RenWuView/close").setPosition(shown("RenWuView/paidui").position());
    play("tap RenWuView/paidui\nwait 1\nexpect not shown RenWuView\nexpect scene 5\nexpect shown ZhuRenWuView/renwu");
}

TEST_F(TaskScenario, HarderTasksComeWithTheLevelAndNoneComesTwiceRunning) {
    for (const auto& [level, tasks] : {std::pair{1, 10U}, {2, 15U}, {4, 20U}}) {
        prepare({});
        resume(format("set dengji {}", level));
        RenWuManager::getInstance().addRenWuChuFaQi();
        std::set<int> seen;
        // last starts at 0, so the first draw also fails if no task has come.
        for (int draws = 0, last = 0; draws < 120; ++draws) {
            play("wait 20");
            const int task = RenWuManager::getInstance().getRenWuId();
            ASSERT_NE(task, std::exchange(last, task));
            seen.insert(task);
            RenWuManager::getInstance().openTask(0);
        }
        EXPECT_EQ(seen.size(), tasks);
        EXPECT_FALSE(seen.contains(0) || seen.contains(RenWuManager::kTutorialTask));
    }
}

}  // namespace
