/*
 * Fades a picture in over the whole window and later breaks it up into tiles.
 */
#include "game/app/flow/LoadingView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/flow/ScreenManager.h"

namespace game {

void LoadingView::onEnter() {
    listenForTouches();
    auto& picture = add<Sprite>("loader/loading.png");
    picture.setPosition(windowSize().centre());
    picture.setScale(ScreenManager::getScreenBigScale());
    picture.setOpacity(0);
    picture.run(fadeTo(0.3f, 255));
}

void LoadingView::onClear() {
    constexpr int kTilesEachWay = 8;
    // The removal waits for the 1.5 seconds of tiles, so the curtain goes on taking touches until
    // it is gone.
    run(sequence(fadeOutTiles(1.5f, kTilesEachWay, kTilesEachWay), removeSelf()));
}

}  // namespace game
