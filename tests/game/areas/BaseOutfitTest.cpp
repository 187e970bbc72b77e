/*
 * Dresses a small made-up figure and checks which garments push others off. The data manager holds
 * the number worn in each slot, and the view's methods read it, so each test stores the number
 * first and then calls the method for that slot. That method changes the pictures and resets the
 * slots that cannot go with it.
 */
#include "../framework/FrameworkTest.h"
#include "game/areas/street/doll/SaveFaceView.h"
#include "game/data/DataManager.h"

using namespace game;

namespace {

/// The figure "nv" with pictures for her first few items.
class BaseOutfitTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::string nodes;
        for (const std::string piece :
             {"shangyi", "lianyiqun", "xiayi", "waitao", "liangxie", "xuezi", "shoubao", "xiebeibao"}) {
            // Three pieces have picture names unlike their node names: the node shoubao_hou with
            // item 2 shows oiu_shoudaihou2.png. Only items 0 to 4 get pictures, so the tests must
            // stay in that range.
            const std::map<std::string, std::string> files{
                {"lianyiqun", "lianyi"}, {"shoubao", "shoudai"}, {"xiebeibao", "beibao"}};
            for (const std::string side : {"", "hou", "qian"}) {
                nodes += format(R"(<sprite name="{}{}{}"/>)", piece, side.empty() ? "" : "_", side);
                for (int item = 0; item <= 4; ++item) {
                    addPicture(format("oiu_1/zhuangban/oiu_{}{}{}.png", files.contains(piece) ? files.at(piece) : piece,
                                      side, item),
                               Image::filled(1, 1, kWhite));
                }
            }
        }
        view = stage().add<SaveFaceView>();
        giveLayout(*view, format(R"(<node name="nv">{}</node>)", nodes));
    }

    static DataManager& data() { return DataManager::getInstance(); }

    Weak<SaveFaceView> view;
};

TEST_F(BaseOutfitTest, ATopTakesTheDressOffAndBringsABottomAndADressTakesBothOff) {
    data().setZhuangBanShangYi(3);
    view->addZhuangBanShangYi(true);
    play(R"(
        expect image nv/lianyiqun oiu_1/zhuangban/oiu_lianyi0.png
        expect image nv/xiayi oiu_1/zhuangban/oiu_xiayi1.png
        expect not shown nv/shangyi_hou
        expect sound huanzhuang.mp3)");
    data().setZhuangBanLianYiQun(2);
    view->addZhuangBanLianYiQun(false);
    // The dress clears top and bottom in the data too, not just on the figure.
    EXPECT_EQ(data().getZhuangBanShangYi() + data().getZhuangBanXiaYi(), 0);
    play("expect image nv/lianyiqun_qian oiu_1/zhuangban/oiu_lianyiqian2.png");

    data().setZhuangBanWaiTao(1);
    view->addZhuangBanWaiTao(false);
    // The coat only makes the front of the dress transparent. The dress is still worn, so its
    // number stays 2.
    play("expect opacity nv/lianyiqun_qian 0\nexpect not shown nv/waitao_hou\nexpect shown nv/waitao_qian");
    EXPECT_EQ(data().getZhuangBanLianYiQun(), 2);
}

TEST_F(BaseOutfitTest, OnePairOfShoesAndOneBagAtATime) {
    data().setZhuangBanLiangXie(1);
    data().setZhuangBanXueZi(2);
    // Both kinds of shoes are stored by now, and the kind put on last wins: the other falls back
    // to picture 0.
    view->addZhuangBanXueZi(false);
    play("expect image nv/liangxie oiu_1/zhuangban/oiu_liangxie0.png");

    data().setZhuangBanShiShangShouBao(1);
    data().setZhuangBanXieBeiBao(3);
    view->addZhuangBanXieBeiBao(false);
    play("expect not shown nv/shoubao\nexpect image nv/xiebeibao_hou oiu_1/zhuangban/oiu_beibaohou3.png");
    view->addZhuangBanShouBao(false);
    EXPECT_EQ(data().getZhuangBanXieBeiBao(), 3);
}

}  // namespace
