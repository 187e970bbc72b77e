/*
 * Dresses the girl and furnishes the home, both through the wardrobe panel and by calling
 * wearOrTakeOff() directly, and compares the result in three places: the nodes on the screen, the
 * numbers in DataManager and the worn state in kOutfitSlots. An item is named by category, number
 * and colour, and using it a second time usually takes it off again. The tests launch with goods
 * written as owned, go home, and only then open the panel or touch the girl. Further tests cover
 * the tutorial, dragging the girl and a return to the furnished home.
 */
#include "game/app/layers/EffectLayer.h"
#include "game/areas/home/dressing/Wearing.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/data/OutfitSlots.h"
#include "game/framework/guide/XinShouManager.h"
#include "play/HomeTest.h"

#include <set>

using namespace game;

namespace {

class HomeScenario : public HomeTest {
protected:
    /// What is shown of the girl and the room, picture by picture.
    std::string looks() {
        // Joins the names of the visible direct children, with the picture for those that are
        // sprites. Two equal strings mean the same things shown in the same order; positions are
        // not part of it.
        std::string pictures;
        for (const Node* holder : {home().getUINode(), &home().ui("girl")}) {
            for (Node* node : holder->children()) {
                const auto* sprite = node->as<Sprite>();
                if (node->isVisible()) pictures += node->name() + (sprite ? sprite->image() : "");
            }
        }
        return pictures;
    }
};

TEST_F(HomeScenario, TheTutorialLeadsFromThePetThroughTheDressToTheTask) {
    int pet = 0;
    // The first size comes again at the end because the four rounds also go through the four pets,
    // one in each.
    for (const Size size : {Size{1024, 768}, {1280, 720}, {1680, 720}, {1024, 768}}) {
        prepare({.size = size});
        resume("set xinshou 12\nset renwu_id 21\n" + owning({{"chongwu", ++pet}, {"langman_yifu", 1, 1}}));
        const XinShouManager& tutorial = XinShouManager::getInstance();
        const std::string follow = "shot home-step-{}\ntap xinshou_quan\nwait 1.5";
        // Neither the door to the garden nor the girl may react yet: the step must still be that
        // of the pet, and a girl who had turned would have a negative scale.
        play("tap ZhuUIView/home\nwait 5\ntap JiaView/huayuan\ntap JiaView/girl");
        ASSERT_EQ(tutorial.getXinShouIndex(), kStepTapPet);
        EXPECT_GT(shown("JiaView/girl").scaleX(), 0);
        // Following the marker opens the wardrobe, and the attempt to close it must fail, as the
        // next step needs it open.
        play(format(follow, 13) + "\ntap JiaZhuangBanView/close\nwait 1");
        ASSERT_EQ(tutorial.getXinShouIndex(), kStepWearItem);
        // The marker stands on the dress. Tapping the item a second time must not take the dress
        // off again, so it is still shown and the step has moved on.
        play(format(follow, 14) + "\ntap JiaZhuangBanView/icon_png\nexpect shown JiaView/lianyiqun_langman");
        ASSERT_EQ(tutorial.getXinShouIndex(), kStepCloseWardrobe);
        play(format(follow, 15) + "\nexpect not shown JiaZhuangBanView");
        ASSERT_EQ(tutorial.getXinShouIndex(), kStepReopenTask);
        play(format(follow, 16) + "\nexpect shown RenWuView");
    }
}

TEST_F(HomeScenario, EverythingSheCanOwnIsPutOnAndTakenOffThroughThePanel) {
    goHomeWithEverything();
    openPanel();
    // Collects the names of what was tapped, so an item that is listed more than once counts once
    // in the comparison at the end.
    std::set<std::string> tried;
    for (int type = 1; type <= 20; ++type) {
        filter("leixing", type);
        const std::vector<std::string> items = listed();
        // Hairdos, walls and pets can only be swapped.
        const bool stays = type == 13 || type == 17 || type == 20;
        for (int index = 0; index < std::ssize(items); ++index) {
            SCOPED_TRACE(items[index]);
            tried.insert(items[index]);
            const std::string before = looks();
            // tapItem() tells whether the item is in use after the tap. The first tap must put it
            // on; the second must take it off unless its type can only be swapped.
            ASSERT_TRUE(tapItem(index));
            // A hairdo, wall or pet may be the one already in use, so its first tap need not
            // change the picture. Everything else must change it and, when taken off, restore it
            // exactly.
            ASSERT_TRUE(stays || looks() != before);
            ASSERT_EQ(tapItem(index), stays);
            ASSERT_TRUE(stays || looks() == before);
        }
    }
    // The goods named icon_huadian and icon_huazhuang are not for this panel. All the others must
    // have been tried, so an item that no type lists makes the test fail.
    EXPECT_EQ(std::ssize(tried), std::ranges::count_if(GouMaiManager::getInstance(), [](const GOUMAI_TYPE& item) {
                  return !item.name.starts_with("icon_huadian") && !item.name.starts_with("icon_huazhuang");
              }));
}

TEST_F(HomeScenario, WhatCannotGoTogetherComesOff) {
    const Item dress{"langman_yifu", 1, 1}, top{"yundong_shangyi", 1, 7}, skirt{"liangshuang_xiayi", 1, 8};
    // Items are used in the order given. ownTop and ownSkirt tell whether her everyday top and
    // skirt show, which they do where nothing worn covers that half. A skirt after a dress, for
    // instance, takes the dress off and leaves the upper half to the everyday top: true, false.
    const struct {
        std::vector<Item> tapped;
        std::set<std::string> worn;
        bool ownTop, ownSkirt;
    } cases[] = {
        {{top, skirt, dress}, {"langman_yifu"}, false, false},
        {{skirt, dress, top}, {"yundong_shangyi"}, false, true},
        {{dress, skirt}, {"liangshuang_xiayi"}, true, false},
        {{top, skirt, {"chunguniang_shangyi", 1, 6}}, {"chunguniang_shangyi", "liangshuang_xiayi"}, false, false},
        {{top, skirt, top}, {"liangshuang_xiayi"}, true, false},
        {{dress, {"shechipin_lianyiqun"}}, {"shechipin_lianyiqun"}, false, false},
        {{dress, {"langman_yifu", 1, 3}}, {"langman_yifu"}, false, false},
        {{{"shechipin_xie"}, {"yundong_xie"}, {"xie_xie"}}, {"xie_xie"}, true, true},
        {{{"liangshuang_maozi"}, {"langman_tousha"}, {"yundong_maozi"}},
         {"langman_tousha", "yundong_maozi"},
         true,
         true},
        {{{"langman_penhua"}, {"wuhui_bao"}, {"langman_shoutao"}}, {"wuhui_bao", "langman_shoutao"}, true, true},
        // What a dress pushed off stays off when the dress comes off: she is in her everyday clothes.
        {{top, skirt, dress, dress}, {}, true, true},
        {{skirt, dress, top, top}, {}, true, true},
        {{top, skirt, skirt}, {"yundong_shangyi"}, false, true},
        {{{"shechipin_xie"}, {"yundong_xie"}, {"yundong_xie"}}, {}, true, true},
    };
    for (const auto& [tapped, worn, ownTop, ownSkirt] : cases) {
        SCOPED_TRACE(testing::PrintToString(worn));
        prepare({});
        goHome("");
        for (const Item& item : tapped) wearOrTakeOff({item.id, "icon_" + item.category, item.colour}, home());
        std::set<std::string> wearing;
        for (const OutfitSlot& slot : kOutfitSlots) {
            // Drops the five letters of "icon_" again, so the names compare with those in the
            // table.
            if (slot.worn() > 0) wearing.emplace(slot.category.substr(5));
        }
        EXPECT_EQ(wearing, worn);
        EXPECT_EQ(home().ui("girl/shangyi_moren").isVisible(), ownTop);
        EXPECT_EQ(home().ui("girl/xiayi_moren").isVisible(), ownSkirt);
    }
}

TEST_F(HomeScenario, ClothesKeepTheirColourWhenTheyComeOffAndFurnitureForgetsIt) {
    const Item dress{"langman_yifu", 1, 1}, top{"yundong_shangyi", 1, 7}, sofa{"zhuangxiu_shafa", 2, 7},
        wall{"zhuangxiu_qiang", 3};
    // The number and the colour are stored apart. In a new game the sofa reads 0 in 7 and the wall
    // 1. Using the dress twice gives 0 in 1, so its colour is kept, whereas using the sofa twice
    // gives 0 in 0. The wall used twice stays at 3, because it cannot be taken off.
    const struct {
        std::vector<Item> tapped;
        std::string_view after;
    } cases[] = {
        {{dress, {"langman_yifu", 1, 3}}, "dress 1 in 3, top 0 in 0, sofa 0 in 7, wall 1"},
        {{dress, dress}, "dress 0 in 1, top 0 in 0, sofa 0 in 7, wall 1"},
        {{top, dress}, "dress 1 in 1, top 0 in 7, sofa 0 in 7, wall 1"},
        {{dress, top, top}, "dress 0 in 1, top 0 in 7, sofa 0 in 7, wall 1"},
        {{sofa, sofa}, "dress 0 in 0, top 0 in 0, sofa 0 in 0, wall 1"},
        {{sofa, {"zhuangxiu_shafa", 2, 3}}, "dress 0 in 0, top 0 in 0, sofa 2 in 3, wall 1"},
        {{{"zhuangxiu_shafa", 1, 11}, sofa}, "dress 0 in 0, top 0 in 0, sofa 2 in 7, wall 1"},
        {{wall, wall}, "dress 0 in 0, top 0 in 0, sofa 0 in 7, wall 3"},
    };
    for (const auto& [tapped, after] : cases) {
        SCOPED_TRACE(after);
        prepare({});
        goHome("");
        const DataManager& data = DataManager::getInstance();
        for (const Item& item : tapped) {
            // Cleared before each use, so what is left after the loop comes from the last item
            // alone.
            EffectLayer::getInstance().removeAllChildren();
            wearOrTakeOff({item.id, "icon_" + item.category, item.colour}, home());
        }
        EXPECT_EQ(format("dress {} in {}, top {} in {}, sofa {} in {}, wall {}", data.getLianYiQun_langman(),
                         data.getLianYiQunYanSe(), data.getShangYi_yundong(), data.getShangYiYanSe(), data.getShaFa(),
                         data.getShaFaYanSe(), data.getQiang()),
                  after);
        // The number decides whether the sofa is seen; the colour that may be left beside a 0 must
        // not bring it back.
        EXPECT_EQ(home().ui("shafa").isVisible(), data.getShaFa() != 0);
        // Only what was put on sparkles; the wall does each time it is chosen.
        EXPECT_EQ(EffectLayer::getInstance().children().empty(),
                  !isInUse({tapped.back().id, "icon_" + tapped.back().category, tapped.back().colour}));
    }
}

TEST_F(HomeScenario, AHeadOrnamentKeepsItsPlaceUnderEveryHatAndEachCapHasItsOwn) {
    goHome("");
    // Five ornaments under five hats make 25 pairs. Each hat is taken off before the next goes on,
    // so no pair depends on the one before it.
    const struct {
        std::string_view category, node;
        int items;
    } hats[] = {{"icon_liangshuang_maozi", "maozi_liangshuang", 3}, {"icon_yundong_maozi", "maozi_yundong", 2}},
      ornaments[] = {{"icon_langman_toushi", "toushi_langman", 3},
                     {"icon_chunguniang_toushi", "toushi_chunguniang", 2}};
    for (const auto& ornament : ornaments) {
        for (int look = 1; look <= ornament.items; ++look) {
            wearOrTakeOff({look, std::string(ornament.category), 0}, home());
            Node& worn = home().ui("girl").child(ornament.node);
            // Measured bare-headed, as the place that must hold under each hat.
            const Rect onHead = worn.worldBox();
            for (const auto& hat : hats) {
                for (int item = 1; item <= hat.items; ++item) {
                    SCOPED_TRACE(format("{} {} under {} {}", ornament.node, look, hat.node, item));
                    wearOrTakeOff({item, std::string(hat.category), 0}, home());
                    EXPECT_TRUE(worn.isVisible());
                    EXPECT_EQ(worn.worldBox(), onHead);
                    if (hat.node == "maozi_yundong") {
                        // Each cap has a place of its own on her head.
                        const Vec2 cap = home().ui("girl/maozi_yundong").position();
                        const Vec2 expected = item == 1 ? Vec2{66.7f, 591.5f} : Vec2{84.4f, 593};
                        EXPECT_NEAR(cap.x, expected.x, 0.01f);
                        EXPECT_NEAR(cap.y, expected.y, 0.01f);
                    }
                    // The second use takes the hat off.
                    wearOrTakeOff({item, std::string(hat.category), 0}, home());
                }
            }
            wearOrTakeOff({look, std::string(ornament.category), 0}, home());
        }
    }
}

TEST_F(HomeScenario, TheSpringTopAndSkirtAreWornInTheColourThatWasBought) {
    // Each is the only item of its kind, so only its colour tells its pictures apart: bought in the second colour,
    // each is worn in it, as she tried it on in the boutique.
    goHome(owning({{"chongwu"}, {"chunguniang_shangyi", 1, 2}, {"chunguniang_xiayi", 1, 7}}));
    openPanel();
    // Type 2 lists tops and type 3 skirts. The entries give category, number and colour, so the
    // list must hold the one item in the colour that was bought, not in the first one.
    for (const auto& [type, item] : {std::pair{2, "chunguniang_shangyi 1 2"}, {3, "chunguniang_xiayi 1 7"}}) {
        filter("leixing", type);
        ASSERT_EQ(listed(), std::vector<std::string>{item});
        ASSERT_TRUE(tapItem(0));
    }
    EXPECT_EQ(home().ui<Sprite>("girl/shangyi_chunguniang").image(), "sp_zhuangban/sp_zhuangban/sp5/sp_shangyi2.png");
    EXPECT_EQ(home().ui<Sprite>("girl/xiayi_chunguniang").image(), "sp_zhuangban/sp_zhuangban/sp5/sp_xiayi2.png");
}

TEST_F(HomeScenario, EarringsSparkleAtHerEarLobes) {
    goHome("");
    EffectLayer& effects = EffectLayer::getInstance();
    for (const int pair : {1, 2}) {
        // Without this the sparkles of the first pair could be counted with those of the second.
        effects.removeAllChildren();
        wearOrTakeOff({pair, "icon_shoushi_erhuan", 0}, home());
        const std::vector<Node*> sparkles = effects.children();
        ASSERT_EQ(sparkles.size(), 2u);
        // Measured in the girl's own coordinates, so the scale of the window and her place in the
        // room do not matter. There is one sparkle for each ear, the left one first.
        EXPECT_NEAR(home().ui("girl").toLocal(sparkles[0]->worldPosition()).x, 21, 1);
        EXPECT_NEAR(home().ui("girl").toLocal(sparkles[1]->worldPosition()).x, 139, 1);
    }
}

TEST_F(HomeScenario, ThePanelListsByTypeOrByStyleAndShowsTheTask) {
    goHome("set renwu_id 1\n" + owning({{"chongwu"},
                                        {"wuhui_lianyiqun", 1, 8},
                                        {"langman_yifu", 1, 3},
                                        {"langman_yifu", 1, 1},
                                        {"chibang_chibang"}}));
    openPanel();
    using Items = std::vector<std::string>;
    // The panel opens on the dresses and orders them by number and colour, not in the order in
    // which they were written as owned.
    EXPECT_EQ(listed(), (Items{"langman_yifu 1 1", "langman_yifu 1 3", "wuhui_lianyiqun 1 8"}));
    EXPECT_EQ(panel().cells()[0]->size(), (Size{150, 380}));
    // Two items share a cell, so the third stands in the second cell and leaves its slot 2 hidden.
    EXPECT_FALSE(panel().cells()[1]->ui("zhuangban").findByTag(2)->isVisible());
    play("expect image renwu/shuxing/*#3/* sp_shangdian/sp_shuxingtubiao/shuxing3.png");

    filter("leixing", 2);
    // She owns no tops, so the list is empty, and the mark stays in the list of types because the
    // filter is still one of type.
    EXPECT_EQ(listed(), Items{});
    play("shot home-empty-list\nexpect shown JiaZhuangBanLeiXingView/list_yes");
    // A style gathers items of different types, here two dresses and the wings. The mark for a
    // type disappears then.
    filter("shuxing", 14);
    EXPECT_EQ(listed(), (Items{"langman_yifu 1 1", "langman_yifu 1 3", "chibang_chibang 1 0"}));
    play("shot home-by-style\nexpect not shown JiaZhuangBanLeiXingView/list_yes");

    // Wings whose styles name the chosen one twice are listed twice, and both are ticked once she wears them.
    constexpr int kRomantic = 14;
    // This changes the wings in the goods table that the panel reads, so it comes after the lists
    // with the real styles have been checked.
    WuPinManager::getInstance().find("icon_chibang_chibang", 1)->shuXing = {kRomantic, kRomantic};
    filter("shuxing", kRomantic);
    EXPECT_EQ(listed(), (Items{"langman_yifu 1 1", "langman_yifu 1 3", "chibang_chibang 1 0", "chibang_chibang 1 0"}));
    EXPECT_TRUE(tapItem(3));
    // The fourth entry was tapped, and the tick is looked for on the third, its double, which is
    // slot 1 of the second cell.
    EXPECT_NE(panel().cells()[1]->ui("zhuangban").findByTag(1)->find("duigou"), nullptr);
}

TEST_F(HomeScenario, ATapTurnsTheGirlAndADragMovesHerWithinTheWindow) {
    goHome(owning({{"chongwu", 4}, {"chongwu", 2}}));
    // Of the two pets she owns, number 2 is the one that is in the room.
    EXPECT_EQ(DataManager::getInstance().getChongWu(), 2);
    const Node& girl = shown("JiaView/girl");
    play("shot home-bare\ntap JiaView/girl");
    EXPECT_LT(girl.scaleX(), 0);
    // Dragged towards the corner at 5 5, she stops at 50 100, and she keeps facing the way she
    // did, since a drag does not turn her.
    play("drag JiaView/girl 5 5");
    EXPECT_LT(girl.scaleX(), 0);
    EXPECT_EQ(at(girl.worldPosition()), "50 100");
    // Each touch measures from where it went down: ten points still make a tap, eleven a drag.
    for (const auto& [moved, flips] : {std::pair{Vec2{10, 10}, true}, {Vec2{0, 11}, false}, {Vec2{11, 0}, false}}) {
        // Read anew in each round, as the first round turns her and the drags have moved her.
        const float before = girl.scaleX();
        const Vec2 from = middleOf(girl);
        play(format("down {}\nmove {}\nup {}", at(from), at(from + moved), at(from + moved)));
        EXPECT_EQ(girl.scaleX(), flips ? -before : before) << at(moved);
    }

    play("wait 20");
    // Her wish appears after a while and its tag tells which it is: a tap on wish 1 leads to scene
    // 12, on the other to scene 11.
    const int wish = shown("duihua_girl").tag();
    play(format("tap duihua_girl\nexpect scene {}", wish == 1 ? 12 : 11));
}

TEST_F(HomeScenario, TheGardensTutorialLetsOnlyTheDoorReact) {
    resume("set dengji 2\n" + owning({{"chongwu"}}));
    // The step is set after the launch, on the running tutorial, and before she goes home.
    XinShouManager::getInstance().setHuaYuanXinShouIndex(kGardenGoHome);
    // The pet, which would otherwise open the wardrobe, stays without effect. The marker answers
    // with its sound.
    play(R"(
        tap ZhuUIView/home
        wait 5
        tap JiaView/chongwu
        expect not shown JiaZhuangBanView
        events
        tap xinshou_quan
        expect sound doudou.mp3)");
}

TEST_F(HomeScenario, TheFurnishedHomeIsStillThereOnHerNextVisit) {
    for (const auto& [language, size] : {std::pair{"2", Size{1024, 768}}, {"1", {1680, 720}}}) {
        prepare({.size = size, .language = language});
        goHomeWithEverything();
        RenWuManager::getInstance().openTask(16);
        for (int set = 0; set < 4; ++set) {
            // Limited to 2 because the fourth set repeats the third for these pieces, while the
            // other types do have a fourth choice.
            const int piece = std::min(set, 2);
            // Pairs of a type and a place in its list. Type 15 is used four times, each with a
            // different stretch of places: in the second set these are 2, 9, 14 and 19.
            const std::pair<int, int> choices[] = {
                {1, set * 11}, {15, piece * 2}, {15, 7 + piece * 2}, {15, 12 + piece * 2}, {15, 18 + piece},
                {16, set},     {17, set},       {20, set},           {19, set * 3}};
            openPanel();
            for (const auto& [type, index] : choices) {
                filter("leixing", type);
                // An item in use is left alone, since a tap would take it off. Otherwise the tap
                // must put it on.
                ASSERT_TRUE(isInUse(*panel().itemAt(index)) || tapItem(index));
            }
            play(format("wait 2\nshot home-panel-{}\ntap JiaZhuangBanView/close\nwait 1", set));
            const std::string furnished = looks();
            // Builds the home again from what was stored, without walking out of it. The pictures
            // must be the same as before, which also covers the girl's clothes.
            ScreenManager::getInstance().changeScene(SCENE_JIA, false);
            EXPECT_EQ(looks(), furnished);
            play(format("wait 20\nshot home-furnished-{}", set));
        }
    }
}

}  // namespace
