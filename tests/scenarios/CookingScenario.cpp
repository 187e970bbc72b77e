/*
 * Scripts serve meals at the ice cream and hamburger counters by tapping options in their panels.
 * A test opens a counter, reads the customer's wishes as a list of taps, plays that list as it is
 * or with mistakes put in, and then checks the tray, the rating, the coins and the next customer.
 * The fixture remembers which counter was opened last, as the order is read differently for the
 * two, so open must come before order. Other tests follow the lessons' pointing hand, or close a
 * counter while a picture is in flight.
 */
#include "game/app/layers/Main2Layer.h"
#include "game/areas/work/cooking/GongZuoBingJiLingView.h"
#include "game/areas/work/cooking/GongZuoHanBaoView.h"
#include "game/data/DataManager.h"
#include "game/data/economy/JinBiManager.h"
#include "play/EconomyTest.h"

#include <algorithm>

using engine::format;
using namespace game;

namespace {

/// A meal as the taps that make it, each a panel and a tag.
using Taps = std::vector<std::pair<std::string, int>>;

enum Shop { kParlour, kDiner };

class CookingScenario : public EconomyTest {
protected:
    void open(Shop shop) {
        shop_ = shop;
        // The cast gives both branches a common type, without which the conditional would not
        // compile.
        Node& view = shop == kParlour ? static_cast<Node&>(make<GongZuoBingJiLingView>()) : make<GongZuoHanBaoView>();
        Main2Layer::getInstance().addUINode(view, true);
        play("wait 1.1");
    }
    void openAsTrainedCook(Shop shop) {
        // These are the steps that the lessons store when passed, so no hand appears and all
        // options react at once.
        resume("set xinshou_bingjiling 30\nset xinshou_hanbao 37");
        open(shop);
    }
    void leave() { play("tap tool2/tuichu\nwait 0.6"); }

    BaseView& counter() { return *Main2Layer::getInstance().getUINode()->as<BaseView>(); }
    void tapAt(Vec2 point) { play(format("tap {} {}", static_cast<int>(point.x), static_cast<int>(point.y))); }
    // Needs an open counter that has both the panel and the tag, as neither is checked before use.
    void tapOption(const std::string& panel, int tag) { tapAt(counter().ui(panel).findByTag(tag)->worldPosition()); }
    void pick(const Taps& taps) {
        for (const auto& [panel, tag] : taps) {
            tapOption(panel, tag);
            // Gives the picture time to fly to the tray before the next tap.
            play("wait 0.55");
        }
    }
    void followHand() {
        tapAt(shown("XinShouTiShiView").worldPosition());
        play("wait 0.55");
    }
    /// The pictures on the tray, by the last word of their names.
    std::string tray() {
        std::string names;
        for (Node* node : counter().ui("xuanze").subtree()) {
            // Cuts the name after kuang_, so sp_bingqiling/xuanzekuang_zhuangshi_1.png gives
            // zhuangshi_1.png. The names are joined without a gap, in the order of the nodes.
            if (auto* served = node->as<Sprite>()) names += served->image().substr(served->image().find("kuang_") + 6);
        }
        return names;
    }
    static int countShowing(Node& root, std::string_view image) {
        return static_cast<int>(std::ranges::count_if(root.subtree(), [&](Node* node) {
            return node->isShown() && node->as<Sprite>() && node->as<Sprite>()->image() == image;
        }));
    }

    // The dish comes first, because it decides which of the later options the tray will take.
    Taps order() const {
        const DataManager& data = DataManager::getInstance();
        if (shop_ == kDiner) {
            return {{"hanbao", data.getXuQiuHanBao_hanbao()},
                    {"shucai", data.getXuQiuShuCai_hanbao()},
                    {"rou", data.getXuQiuRou_hanbao()},
                    {"jiang", data.getXuQiuJiang_hanbao()},
                    {"yinliao", data.getXuQiuYinLiao_hanbao()}};
        }
        // Container 1 is the cup, filled from the panel qiu; container 2 is the cone, filled from
        // naiyou. The wish itself is read from the same getter for both.
        const int container = data.getXuQiuBeiZi_bingjiling();
        return {{"beizi", container},
                {container == 1 ? "qiu" : "naiyou", data.getXuQiuNaiYou_bingjiling()},
                {"jiang", data.getXuQiuJiang_bingjiling()},
                {"binggan", data.getXuQiuBingGan_bingjiling()}};
    }
    Taps orderWithWrong(std::initializer_list<std::string_view> panels) const {
        Taps taps = order();
        for (auto& [panel, tag] : taps) {
            // The new tag always differs from the ordered one: 2 becomes 3, and anything else
            // becomes 2.
            if (std::ranges::count(panels, panel) > 0) tag = tag == 2 ? 3 : 2;
        }
        return taps;
    }
    Taps orderInWrongDish() const {
        Taps taps = order();
        // Swaps dishes 1 and 2. The filling or the meat must change along with the dish, or the
        // tray would refuse it and the meal would never be complete.
        const int dish = taps[0].second = 3 - taps[0].second;
        if (shop_ == kParlour) taps[1].first = dish == 1 ? "qiu" : "naiyou";
        if (shop_ == kDiner) taps[2].second = dish == 1 ? 2 : 1;
        return taps;
    }
    /// Watches the rating of the meal that has just been finished, until the next customer stands at the counter.
    void expectRating(int ticks, int crosses, std::string_view verdict, std::string_view picture) {
        SCOPED_TRACE(picture);
        // Worked out before time passes, as the pay arrives during the waits below: four ticks add
        // 36 coins.
        const int coins = JinBiManager::getInstance().getJinBiNum() + 9 * ticks;
        play(format("events\nwait 5\nshot {}\nexpect sound {}", picture, verdict));
        EXPECT_EQ(countShowing(shown("zhizuo"), "duigou.png"), ticks);
        EXPECT_EQ(countShowing(shown("zhizuo"), "cuowu.png"), crosses);
        play(format("wait 4.2\nexpect not shown zhizuo\nexpect shown xuqiu\nexpect stored jinbi {}", coins));
        EXPECT_EQ(tray(), "");
    }

    Shop shop_ = kParlour;
};

TEST_F(CookingScenario, EachLessonIsPassedByTappingWhereTheHandPointsAndNeverComesBack) {
    const auto learn = [&](Shop shop, std::string_view stored) {
        resume();
        open(shop);
        const int courses = static_cast<int>(order().size());
        pick({order()[0]});
        // The lesson's last step is already stored here, although no course has been served yet.
        play(format("wait 1\nshot lesson-{}\nexpect stored {}", courses, stored));
        // Taps beside the hand serve nothing: the tray stays empty until the hand is followed.
        pick({{order()[0].first, 2}, {"jiang", 1}});
        EXPECT_EQ(tray(), "");
        for (int course = 0; course < courses; ++course) followHand();
        play(format("expect not shown XinShouTiShiView\nshot tray-{}", courses));
        expectRating(courses, 0, "hecai.mp3", format("lesson-rating-{}", courses));

        restart();
        open(shop);
        play(format("wait 2\nexpect not shown XinShouTiShiView\nshot counter-{}\nstop", courses));
    };
    for (const auto& [size, language] : {std::pair{Size{1024, 768}, "2"}, {Size{1680, 720}, "1"}}) {
        playtest::Options options;
        options.size = size;
        options.language = language;
        prepare(options);
        learn(kParlour, "xinshou_bingjiling 30");
        learn(kDiner, "xinshou_hanbao 37");
    }
}

TEST_F(CookingScenario, ALessonLeftMidwayPointsAgainOnlyOnceItsNextStepIsReached) {
    for (const Shop shop : {kParlour, kDiner}) {
        resume();
        open(shop);
        const Taps meal = order();
        // The lesson points at the first option in a panel, whatever the customer has ordered.
        const auto lessonOption = [this](const std::string& panel) {
            return counter().ui(panel).firstChild().worldPosition();
        };
        const int courses = static_cast<int>(meal.size());
        play("wait 1\nexpect not shown zhu_xinxi");
        followHand();
        leave();
        play(format("shot left-{}\nexpect not shown XinShouTiShiView\nexpect shown zhu_xinxi", courses));

        open(shop);
        play(format("wait 2\nshot back-{}\nexpect not shown XinShouTiShiView", courses));
        // Only the option of the step that she had reached reacts, and it shows the way to the next one.
        tapAt(lessonOption(meal.back().first));
        play("wait 0.55\nexpect not shown XinShouTiShiView");
        // Following the hand once before leaving finished the dish, so the second course is the
        // step she had reached.
        tapAt(lessonOption(meal[1].first));
        play(format("wait 0.55\nshot next-{}", courses));
        EXPECT_LT((shown("XinShouTiShiView").worldPosition() - lessonOption(meal[2].first)).length(), 1);
        for (int course = 2; course < courses; ++course) followHand();
        play("expect not shown XinShouTiShiView");
        // The dish has not been tapped again at this counter, so the whole order is served now,
        // and it must still earn a full rating.
        pick(order());
        expectRating(courses, 0, "hecai.mp3", format("resumed-{}", courses));
        play("stop");
    }
}

TEST_F(CookingScenario, AnIceCreamEarnsNineCoinsForEachRightCourse) {
    openAsTrainedCook(kParlour);
    pick(order());
    expectRating(4, 0, "hecai.mp3", "ice-right");
    pick(orderWithWrong({"jiang", "binggan"}));
    expectRating(2, 2, "hecai.mp3", "ice-partly");
    // Both fillings are named because the customer's dish is not known beforehand; the one that is
    // not in the order is ignored. The dish alone stays right, which earns one tick.
    pick(orderWithWrong({"qiu", "naiyou", "jiang", "binggan"}));
    expectRating(1, 3, "shiwang.mp3", "ice-barely");
    // Sauce and biscuit are still as ordered, yet the wrong dish turns all four courses into
    // crosses.
    pick(orderInWrongDish());
    expectRating(0, 4, "shiwang.mp3", "ice-wrong");
}

TEST_F(CookingScenario, AHamburgerEarnsNineCoinsForEachRightCourse) {
    openAsTrainedCook(kDiner);
    pick(order());
    expectRating(5, 0, "hecai.mp3", "burger-right");
    pick(orderWithWrong({"shucai", "jiang", "yinliao"}));
    expectRating(2, 3, "hecai.mp3", "burger-partly");
    pick(orderInWrongDish());
    expectRating(0, 5, "shiwang.mp3", "burger-wrong");
}

TEST_F(CookingScenario, TheTrayTakesOnlyWhatSuitsItsDish) {
    openAsTrainedCook(kParlour);
    // Without a dish the tray refuses both fillings but takes a sauce, and the later sauce
    // replaces the earlier one.
    pick({{"qiu", 1}, {"naiyou", 1}, {"jiang", 2}, {"jiang", 3}});
    EXPECT_EQ(tray(), "jiang_3.png");
    // Choosing the cone clears the sauce away. The cone then takes its own filling and refuses the
    // cup's.
    pick({{"beizi", 2}, {"naiyou", 4}, {"qiu", 5}});
    EXPECT_EQ(tray(), "dantong.pngdantongbingqiling_4.png");

    open(kDiner);
    pick({{"rou", 1}, {"rou", 2}});
    EXPECT_EQ(tray(), "");
    // The hamburger takes meat 3 but not meat 1, which belongs to the hot dog. Changing to the hot
    // dog's bread below removes the meat and refuses meat 4.
    pick({{"hanbao", 1}, {"rou", 3}, {"rou", 1}});
    EXPECT_EQ(tray(), "hanbaomianbao.pngrou3.png");
    pick({{"hanbao", 2}, {"rou", 4}});
    EXPECT_EQ(tray(), "regoumianbao.png");
}

TEST_F(CookingScenario, EveryOptionCanBeServedInEitherDish) {
    const auto serve = [&](const Taps& taps, const std::string& picture) {
        pick(taps);
        // The two waits add up to 9.2 seconds, as in expectRating, after which the next customer
        // stands at the counter.
        play(format("wait 2.5\nexpect shown zhizuo\nshot {}\nwait 6.7", picture));
    };
    openAsTrainedCook(kParlour);
    for (int tag = 1; tag <= 6; ++tag) {
        serve({{"beizi", 1}, {"qiu", tag}, {"jiang", tag}, {"binggan", tag}}, format("cup-{}", tag));
        // A cone's sauce has a picture for each flavour.
        for (int sauce = 1; sauce <= 6; ++sauce) {
            serve({{"beizi", 2}, {"naiyou", tag}, {"jiang", sauce}, {"binggan", tag}}, format("cone-{}", tag));
        }
    }
    open(kDiner);
    for (int tag = 1; tag <= 4; ++tag) {
        // Meat 1 suits the hot dog alone, so the first hamburger takes meat 2, and meat 2 is
        // served twice.
        serve({{"hanbao", 1}, {"shucai", tag}, {"rou", std::max(tag, 2)}, {"jiang", tag}, {"yinliao", tag}},
              format("hamburger-{}", tag));
        serve({{"hanbao", 2}, {"shucai", tag}, {"rou", 1}, {"jiang", tag}, {"yinliao", tag}},
              format("hot-dog-{}", tag));
    }
}

TEST_F(CookingScenario, AFlightThatOutlivesItsGameDoesNothing) {
    openAsTrainedCook(kParlour);
    // Leaves just the biscuit to serve, so the flight below carries the course that would complete
    // the meal.
    pick({{"beizi", 1}, {"qiu", 1}, {"jiang", 1}});
    // Does not keep the counter alive, so it turns empty once the view is gone.
    const Weak<BaseView> closed = counter();
    const Node& biscuit = counter().ui("binggan").firstChild();
    const int coins = JinBiManager::getInstance().getJinBiNum();

    // The counter still hears touches while it slides away.
    play("tap tool2/tuichu\nwait 0.1");
    tapAt(biscuit.worldPosition());
    play("wait 0.45");
    ASSERT_FALSE(closed);
    // The picture flies in the effect layer, not in the counter, and so outlives it.
    EXPECT_EQ(countShowing(shown("EffectLayer"), "sp_bingqiling/xuanzekuang_zhuangshi_1.png"), 1);
    play("wait 5");
    EXPECT_EQ(countShowing(shown("EffectLayer"), "sp_bingqiling/xuanzekuang_zhuangshi_1.png"), 0);
    // The landing must not finish the meal of a closed counter, so nothing is paid.
    EXPECT_EQ(JinBiManager::getInstance().getJinBiNum(), coins);
}

}  // namespace
