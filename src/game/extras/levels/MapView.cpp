/*
 * Shows the level map with a flag at the current place. A tap on an open stone or landmark selects
 * its map, moves the flag and zooms map and background in round that stop. Stones and landmarks
 * carry the id of their map as tag, which ties them to each other and to MapManager.
 */
#include "game/extras/levels/MapView.h"

#include "game/extras/levels/MapManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr std::string_view kStone = "step";
constexpr std::string_view kLandmark = "level";
constexpr float kZoomSeconds = 0.5f;

/// Lets a layout grow round a point of the world, which keeps its place.
void zoomAround(Node& layout, Vec2 point) {
    // The point becomes the anchor, as a fraction of the design size: a pivot at half the design
    // width gives 0.5. Moving the anchor alone would shift the layout, so its position is then set
    // to the same point in the parent's space. The layout has to be of the design size for this to
    // hold.
    const Vec2 pivot = layout.toLocal(point);
    layout.setAnchor({pivot.x / kDesignSize.width, pivot.y / kDesignSize.height});
    layout.setPosition(layout.toParent(point));
    layout.run(scaleBy(kZoomSeconds, 1.2f));
}

}  // namespace

void MapView::onRun() {
    loadBackground("oiu_csb/ditu_bj.csb");
    loadDialog("oiu_csb/ditu.csb");
    addCurrentMap();
}

void MapView::addCurrentMap() {
    const Node* landmark = getUINode()->find(kLandmark, MapManager::getInstance().getCurrentMap());
    // Without a landmark for the current map the flag stays where it is.
    if (!landmark) return;
    ui("flag").setPosition(landmark->position());
    ui("flag").stopAllActions();
}

bool MapView::onTouchBegan(const Touch& touch, Event&) {
    std::vector<Node*> stops = getUINode()->children();
    std::erase_if(stops, [](Node* stop) {
        return (stop->name() != kStone && stop->name() != kLandmark) ||
               !MapManager::getInstance().getMap(stop->tag()).open;
    });
    // Later children come first after this, so where two stops overlap the later one is tried
    // before the earlier.
    std::ranges::reverse(stops);
    return pressFirstAmong(touch, stops);
}

void MapView::onTouchEnded(const Touch& touch, Event&) {
    // The touch must also end on the stop it began on; sliding off it selects nothing.
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    clearEvent(true);
    onSeleteScene(*getClickNode());
}

void MapView::onSeleteScene(Node& stop) {
    for (Node* stone : getUINode()->children()) {
        if (stone->name() != kStone) continue;
        // All stones are brought to rest before the bounces below begin; done afterwards, this
        // would cut those short.
        stone->stopAllActions();
        stone->setScale(1);
    }
    MapManager::getInstance().setCurrentMap(stop.tag());
    addCurrentMap();

    SoundManager::getInstance().playClickTool();
    EffectManager::getInstance().playToFlatToInit(stop);
    // A landmark takes the stone of the same map along in its bounce. A tapped stone has already
    // had its own.
    if (Node* stone = getUINode()->find(kStone, stop.tag()); stone && stop.name() == kLandmark) {
        EffectManager::getInstance().playToFlatToInit(*stone);
    }
    // Taken once, before either layer changes, so that map and background grow round the same
    // point.
    const Vec2 place = stop.worldPosition();
    zoomAround(*getUINode(), place);
    zoomAround(*getUIBgNode(), place);
    // The particles wait until the zoom has ended.
    stop.run(after(kZoomSeconds,
                   [&stop] { ParManager::getInstance().addParticle("particle/guanka/particle_guanka.plist", stop); }));
}

}  // namespace game
