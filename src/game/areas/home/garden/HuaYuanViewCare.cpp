// What the player does to a pot: sowing, spraying, feeding, watering, potting and selling.

#include "game/areas/home/garden/Growth.h"
#include "game/areas/home/garden/HuaYuanManager.h"
#include "game/areas/home/garden/HuaYuanView.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/data/LocalManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

// Serves both as the length of the seed effect and as the delay written into the record, so the
// two stay in step.
constexpr int kSowingSeconds = 1;
constexpr int kCareSeconds = 2;

/// Where things happen over a pot, in the garden's layout.
struct Spot {
    // The care animation is placed here, and the falling seeds at the point below.
    Vec2 tool;
    Vec2 seeds;
    // Set for the third pot, whose animation playOver flips left to right.
    bool mirrored = false;
};

// Indexed by pot number minus one: pot 3 reads kSpots[2], with its tool at {864, 234}. A pot
// number outside 1 to 3 would read past the array.
constexpr Spot kSpots[] = {{{192, 227}, {249, 404}}, {{522, 331}, {568, 501}}, {{864, 234}, {898, 403}, true}};

HuaYuanManager& records() { return HuaYuanManager::getInstance(); }

/// Clears the pot's need and saves it. Its stage begins anew once an animation of that length is over.
void restartStage(int pot, int seconds) {
    records().changeHuaZuZhi(pot, kNoNeed, 0);
    // The start may lie in the future: care given at time 1000 with 2 seconds stores 1002, so the
    // animation takes nothing from the new stage.
    records().changeHuaKaiShiShiJian(pot, GongZuoManager::getCurrentTime() + seconds);
    // This one save also covers what the caller changed just before, such as the seed and the
    // sprout stage in addZhongZi.
    LocalManager::getInstance().writeLocal_HuaYuan();
}

}  // namespace

void HuaYuanView::addZhongZi(int pot, int seed) {
    records().changeHuaLeiXing(pot, seed);
    records().changeHuaJieDuan(pot, kSprout);
    restartStage(pot, kSowingSeconds);

    beginCare(pot);
    startLoop("daotang.mp3");
    ParManager::getInstance()
        .addNodeParticle(format("sp_huayuan/particle_zz{}.plist", seed), *getUINode())
        .setPosition(kSpots[pot - 1].seeds);
    // The sprout is already on record. It is drawn when endCare calls addJieDuan, after the seeds
    // have fallen.
    run(after(kSowingSeconds, [this] {
        stopLoop("daotang.mp3");
        endCare();
    }));
}

void HuaYuanView::addChuCao(int pot, int tool) {
    treat(pot, "sp_csb/jia_huayuan_chucao_animate.csb", "chucao", format("sp_huayuan/huayuan/chucaoji_{}.png", tool),
          "penshui.mp3");
}

void HuaYuanView::addShaChong(int pot, int tool) {
    treat(pot, "sp_csb/jia_huayuan_shachong_animate.csb", "shachong",
          format("sp_huayuan/huayuan/shachongji_{}.png", tool), "penshui.mp3");
}

void HuaYuanView::addHuaFei(int pot, int kind) {
    treat(pot, "sp_csb/jia_huayuan_huafei_animate.csb", "huafei/hua",
          format("sp_huayuan/huayuan/feiliaotubiao_hua{}.png", kind), "daotang.mp3");
}

// Does without treat and beginCare: the bubble goes and the plant is redrawn at once, hence the
// delay of 0 seconds. Just the sound and the animation node last for kCareSeconds.
void HuaYuanView::addJiaoShui(int pot) {
    startLoop("daoshui.mp3");
    playOver(pot, "sp_csb/jia_huayuan_jiaoshui_animate.csb")
        .run(sequence(after(kCareSeconds, [this] { stopLoop("daoshui.mp3"); }), removeSelf()));
    bubbleOf(pot).setVisible(false);
    restartStage(pot, 0);
    addJieDuan();
}

// There is no animation to wait for, so pot and plant are redrawn as soon as the record is saved.
void HuaYuanView::addHuanPen(int pot, int kind) {
    SoundManager::getInstance().playEffect("dress.mp3");
    records().changeHuaJieDuan(pot, kPotted);
    records().changeHuaHuaPen(pot, kind);
    LocalManager::getInstance().writeLocal_HuaYuan();
    addHuaPen();
    addJieDuan();
}

void HuaYuanView::addChuShou(int pot) {
    SoundManager::getInstance().playEffect("dress.mp3");
    // The price depends on the flower's kind, so it must be read before the next line sets that
    // kind to 0.
    JinBiManager::getInstance().addJinBi(priceOf(records().getHua(pot).leixing), getClickNode());
    records().changeHuaLeiXing(pot, 0);
    records().changeHuaHuaPen(pot, 0);
    LocalManager::getInstance().writeLocal_HuaYuan();

    beginCare(pot);
    Node& sold = potNode(pot);
    const Vec2 home = sold.position();
    // Actions still running on the pot could otherwise compete with the move and the fade.
    sold.stopAllActions();
    sold.run(spawn(moveTo(1, home + Vec2{0, 100}), fadeTo(1, 0)));
    // Waits 0.2 seconds longer than the one-second move and fade, so that neither can overwrite
    // the position and opacity restored here. The flower and its signs are hidden before the pot
    // becomes opaque again.
    sold.run(after(1.2f, [this, &sold, home] {
        for (const char* part : {"hua", "mai", "jiage"}) sold.child(part).setVisible(false);
        sold.setOpacity(kAvailableOpacity);
        sold.setPosition(home);
        endCare();
        addHuaPen();
    }));
}

// The common course of weeding, spraying insects and feeding: save, block, animate, then redraw.
// The sound is kept as a view until the animation ends, so it must outlive this call, as the
// callers' literals do. The picture is used before the call returns and is not kept.
void HuaYuanView::treat(int pot, std::string_view layout, std::string_view part, std::string_view picture,
                        std::string_view sound) {
    restartStage(pot, kCareSeconds);

    beginCare(pot);
    // Transparent for now, but hidden only in finish, which also restores the opacity so that the
    // bubble can be seen when it is next made visible.
    bubbleOf(pot).setOpacity(0);
    startLoop(sound);
    Node& animation = playOver(pot, layout);
    animation.child<Sprite>(part).setImage(picture);
    const auto finish = [this, pot, sound] {
        bubbleOf(pot).setOpacity(kAvailableOpacity);
        bubbleOf(pot).setVisible(false);
        stopLoop(sound);
        endCare();
    };
    // finish hangs on the animation node, so it has to run before removeSelf takes that node away.
    animation.run(sequence(after(kCareSeconds, finish), removeSelf()));
}

Node& HuaYuanView::playOver(int pot, std::string_view layout) {
    Node& animation =
        getUINode()->addChild(ReaderManager::getActionNodeFromStudio(layout, ALIGN_NONE, SCALE_NONE, false));
    animation.setPosition(kSpots[pot - 1].tool);
    if (kSpots[pot - 1].mirrored) animation.setScale(-1, 1);
    return animation;
}

// Each call needs a matching endCare, which lifts both the mark on the pot and clearEvent.
void HuaYuanView::beginCare(int pot) {
    potInCare_ = pot;
    clearEvent(true);
}

void HuaYuanView::endCare() {
    // Cleared before addJieDuan, so that the redraw no longer finds this pot marked as ahead of
    // its picture.
    potInCare_ = 0;
    clearEvent(false);
    addJieDuan();
}

void HuaYuanView::startLoop(std::string_view sound) {
    loops_.push_back(sound);
    SoundManager::getInstance().playLoopEffect(sound);
}

// The sound must be in loops_, put there by startLoop. One entry goes per call, so a sound started
// for two pots is listed until both have stopped it. Taking the view by value matters to onExit,
// which passes the very element erased here.
void HuaYuanView::stopLoop(std::string_view sound) {
    loops_.erase(std::ranges::find(loops_, sound));
    SoundManager::getInstance().stopLoopEffect(sound);
}

void HuaYuanView::onExit() {
    DropView::onExit();
    // A picker may start its care while the garden is sliding away, and nothing else would end that sound.
    while (!loops_.empty()) stopLoop(loops_.back());
}

}  // namespace game
