/*
 * Carries the made-up face between views by way of `DataManager`, where `snapshotFace` leaves its
 * picture and `addSaveFace` finds it, and gives a figure the chosen girl's skin.
 */
#include "game/areas/street/doll/SaveFaceView.h"

#include "engine/scene/RenderTexture.h"
#include "game/app/flow/ScreenManager.h"
#include "game/data/DataManager.h"

namespace game {

void SaveFaceView::addJueSeYanSe(Node& girl) {
    // Each pair is a node and the start of its file's name: for girl 2, "shou1" shows
    // sp_shou1_2.png.
    constexpr std::pair<std::string_view, std::string_view> kSkin[] = {
        {"shenti", "st"}, {"face", "face"}, {"shou1", "shou1_"}, {"shou2", "shou2_"}, {"shou3", "shou3_"}};
    const int chosen = DataManager::getInstance().chosenGirl();
    for (const auto& [node, file] : kSkin)
        girl.child<Sprite>(node).setImage(format("sp_zhuangban/st/sp_{}{}.png", file, chosen));
}

void SaveFaceView::addSaveFace() {
    RenderTexture* snapshot = DataManager::getInstance().getSaveFace();
    if (!snapshot) return;
    Node& face = ui("girl/face");
    face.removeAllChildren();
    face.addChild(*snapshot).setPosition(face.size().centre());
    snapshot->stretchTo(face.size());
}

void SaveFaceView::snapshotFace(Node& face, Node& view) {
    const Size window = windowSize();
    auto& snapshot = view.add<RenderTexture>(window);
    DataManager::getInstance().setSaveFace(&snapshot);
    snapshot.capture({&face});
    // The sheet is the whole window; the face's middle becomes its origin, and the face's size its own.
    const Vec2 middle = face.worldPosition();
    // An anchor is a fraction of the sheet: a face centred at 480 in a window 960 wide gives 0.5.
    // `addSaveFace` can then place the picture by the face's middle.
    snapshot.sprite().setAnchor({middle.x / window.width, middle.y / window.height});
    snapshot.setSize({face.size().width * ScreenManager::getScreenNodeScaleX(face),
                      face.size().height * ScreenManager::getScreenNodeScaleY(face)});
    snapshot.setPosition(window.at({-1, -1}));
}

}  // namespace game
