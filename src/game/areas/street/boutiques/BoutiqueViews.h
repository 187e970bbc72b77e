/*
 * Ties each boutique's plan to two classes: a model, made from one template, and a room view,
 * whose onRun passes plan and model to build. From there the base class runs the rack, the popup
 * and the trying on. A choice in the popup arrives through addZhuangBan and the virtual dress,
 * which three of the views override because some of their items need more than tryOn does. The
 * public add methods go straight to the fitting instead, without the model's remark.
 */
#pragma once

#include "game/areas/street/boutiques/BoutiquePlans.h"
#include "game/areas/street/boutiques/BuXingJieGouMaiView.h"
#include "game/areas/street/doll/SaveFaceView.h"

namespace game {

/// A boutique's model: the chosen girl in her everyday clothes, who stays put while the room scrolls. Her layout has
/// the boutique's pieces hidden.
template <const BoutiquePlan& plan>
class BoutiqueModel : public SaveFaceView {
public:
    void onRun() override {
        // The base class's girl() looks the model up by this name, so every try-on depends on it.
        setName("juese");
        // The plan supplies just the word: "yundong" loads "sp_csb/buxingjie_yundong_juese.csb".
        loadUI(format("sp_csb/buxingjie_{}_juese.csb", plan.word), ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT);
        // Has to follow loadUI, which brings the "girl" node.
        addJueSeYanSe(ui("girl"));
    }
};

// The template takes the plan by reference, so each argument must be a constant with static
// storage, as the inline constexpr plans are. Each plan thus gives a model type of its own.
class BuXingJieLangManJueSeView final : public BoutiqueModel<boutiques::kRomanticPlan> {};
class BuXingJieLiangShuangJueSeView final : public BoutiqueModel<boutiques::kSummerPlan> {};
class BuXingJieYunDongJueSeView final : public BoutiqueModel<boutiques::kSportsPlan> {};
class BuXingJieChunGuNiangJueSeView final : public BoutiqueModel<boutiques::kSpringPlan> {};
class BuXingJieWuHuiJueSeView final : public BoutiqueModel<boutiques::kBallGownsPlan> {};
class BuXingJieXieJueSeView final : public BoutiqueModel<boutiques::kShoesPlan> {};
class BuXingJieSheChiPinJueSeView final : public BoutiqueModel<boutiques::kLuxuryPlan> {};
class BuXingJieChiBangJueSeView final : public BoutiqueModel<boutiques::kWingsPlan> {};

/// The romantic boutique: wedding dresses and all that goes with them.
class BuXingJieLangManView final : public BuXingJieGouMaiView {
public:
    // Not inline like the other views' onRun, because it also moves the tutorial on after the room
    // is built.
    void onRun() override;
    // This view does not override dress, so a choice in the popup ends in the same tryOn call as
    // these methods.
    void addLianYiQun(int item, int colour) { tryOn(boutiques::kWeddingDress, item, colour); }
    void addShouTao(int item) { tryOn(boutiques::kGloves, item); }
    void addPenHua(int item) { tryOn(boutiques::kBouquet, item); }
    void addTouSha(int item) { tryOn(boutiques::kVeil, item); }
    void addTouFa(int item) { tryOn(boutiques::kHairdo, item); }
    void addTouShi(int item) { tryOn(boutiques::kBridalOrnament, item); }
};

/// The summer boutique.
class BuXingJieLiangShuangView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kSummerPlan, make<BuXingJieLiangShuangJueSeView>()); }
    void addLianYiQun(int item, int colour) { tryOn(boutiques::kSummerDress, item, colour); }
    // Top and bottom can be worn together, while either one takes off a dress; their Covers values
    // decide that.
    void addShangYi(int item, int colour) { tryOn(boutiques::kSummerTop, item, colour); }
    void addXiaYi(int item, int colour) { tryOn(boutiques::kSummerBottom, item, colour); }
    void addMaoZi(int item) { tryOn(boutiques::kSummerHat, item); }
    void addYanJing(int item) { tryOn(boutiques::kGlasses, item); }
    // The item stays at its default of 1, which changes nothing, as the parasol's Fitting has no
    // picture to fill in.
    void addSan() { tryOn(boutiques::kParasol); }
};

/// The sports boutique.
class BuXingJieYunDongView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kSportsPlan, make<BuXingJieYunDongJueSeView>()); }
    void addShangYi(int item, int colour) { tryOn(boutiques::kSportsTop, item, colour); }
    void addXiaYi(int item, int colour) { tryOn(boutiques::kSportsBottom, item, colour); }
    // Does more than tryOn: the cap's node is also moved to suit the item.
    void addMaoZi(int item);
    void addQiu(int item);
    void addXie(int item) { tryOn(boutiques::kSportsShoes, item); }
    // One wristband, drawn by the layout, so tryOn needs neither item nor colour.
    void addHuWan() { tryOn(boutiques::kWristband); }
    void addBanQiu() { tryOn(boutiques::kBat); }

private:
    // Reached from addZhuangBan. It sends caps and balls to the two methods above and the rest to
    // tryOn, so a new item with special needs must be added here too.
    void dress(const Fitting& fitting, int item, int colour) override;
};

/// The spring girl's boutique.
class BuXingJieChunGuNiangView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kSpringPlan, make<BuXingJieChunGuNiangJueSeView>()); }
    void addLianYiQun(int item, int colour) { tryOn(boutiques::kSpringDress, item, colour); }
    // The item is fixed at 1 because the picture's pattern has no "{N}"; colour 3 gives
    // "sp_shangyi3.png" at the end of the path.
    void addShangYi(int colour) { tryOn(boutiques::kSpringTop, 1, colour); }
    void addXiaYi(int colour) { tryOn(boutiques::kSpringSkirt, 1, colour); }
    void addXie(int item) { tryOn(boutiques::kSpringShoes, item); }
    void addTouShi(int item) { tryOn(boutiques::kSpringOrnament, item); }
    void addXiongHua() { tryOn(boutiques::kCorsage); }
};

/// The ball-gown boutique, which also sells bags.
class BuXingJieWuHuiView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kBallGownsPlan, make<BuXingJieWuHuiJueSeView>()); }
    void addLianYiQun(int item, int colour) { tryOn(boutiques::kBallGown, item, colour); }
    // Chooses between two nodes on the model, so that the clutch and an ordinary bag are not shown
    // together.
    void addBao(int item);

private:
    void dress(const Fitting& fitting, int item, int colour) override;
};

/// The shoe boutique.
class BuXingJieXieView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kShoesPlan, make<BuXingJieXieJueSeView>()); }
    void addXie(int item) { tryOn(boutiques::kShoes, item); }
};

/// The luxury boutique.
class BuXingJieSheChiPinView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kLuxuryPlan, make<BuXingJieSheChiPinJueSeView>()); }
    // Takes no colour, as the luxury dress's pattern has no place for one. It also shows or hides
    // the layer behind the dress.
    void addLianYiQun(int item);
    void addXie() { tryOn(boutiques::kLuxuryShoes); }

private:
    // Drops the colour it is given and treats every category but the dress as shoes.
    void dress(const Fitting& fitting, int item, int colour) override;
};

/// The wings boutique.
class BuXingJieChiBangView final : public BuXingJieGouMaiView {
public:
    void onRun() override { build(boutiques::kWingsPlan, make<BuXingJieChiBangJueSeView>()); }
    // The wings cover nothing, so her clothes stay as they are.
    void addChiBang(int item) { tryOn(boutiques::kWings, item); }
};

}  // namespace game
