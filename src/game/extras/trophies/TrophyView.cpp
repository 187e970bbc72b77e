/*
 * Lays out the won trophies where the player left them, and lets them be dragged. A node's tag is
 * the id of its trophy, which links the dialog's pictures to the saved records. A touch picks a
 * trophy up, moves shift it, and the end of the touch saves its place.
 */
#include "game/extras/trophies/TrophyView.h"

#include "game/extras/trophies/TrophyManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/guide/HeadManager.h"

namespace game {

namespace {

constexpr std::string_view kTrophy = "jiangbei";
constexpr std::string_view kSilhouette = "jiangbeihui";
constexpr int kFirstTrophy = 1;
constexpr int kCarriedZ = 100;
constexpr int kPutDownZ = 1;

// A tag without a record yields a trophy that is not won, so its node counts as closed.
TROPHY_TYPE recordOf(const Node& node) { return TrophyManager::getInstance().getTrophy(node.tag()); }

void rememberPlace(const Node& trophy) {
    // The record holds whole numbers, so 120.7 is kept as 120.
    const auto [x, y] = trophy.position();
    TrophyManager::getInstance().changeTrophyPosition(trophy.tag(), static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

void TrophyView::onRun() {
    loadBackground("6_bj.csb");
    loadDialog("6.csb");
    showOpenTrophy();
    for (Node* trophy : wonTrophies()) {
        if (const TROPHY_TYPE record = recordOf(*trophy); record.x != 0 || record.y != 0) {
            trophy->setPosition({static_cast<float>(record.x), static_cast<float>(record.y)});
            continue;
        }
        // A trophy without a place stays where the dialog has it, and that place is saved below.
        // The hint for the first trophy therefore does not come back on the next visit.
        if (trophy->tag() == kFirstTrophy) HeadManager::getInstance().addMoveHead(*trophy, windowSize().centre());
        rememberPlace(*trophy);
    }
}

void TrophyView::showOpenTrophy() {
    for (Node* node : getUINode()->children()) {
        if (node->name() == kSilhouette) node->setVisible(!recordOf(*node).open);
        if (node->name() != kTrophy) continue;
        node->setVisible(recordOf(*node).open);
        // This matches while a win still waits for its announcement.
        if (node->tag() == TrophyManager::getInstance().getNewOpenTrophy()) {
            ParManager::getInstance().addChuXianParticle(*node);
        }
    }
}

std::vector<Node*> TrophyView::wonTrophies() const {
    // A copy, so the erasing leaves the dialog's own children alone.
    std::vector<Node*> trophies = getUINode()->children();
    std::erase_if(trophies, [](Node* node) { return node->name() != kTrophy || !recordOf(*node).open; });
    return trophies;
}

bool TrophyView::onTouchBegan(const Touch& touch, Event&) {
    Node* trophy = pressFirstAmong(touch, wonTrophies());
    if (!trophy) return false;
    HeadManager::getInstance().removeMoveHead();
    // Carried above the other trophies until onTouchEnded puts it down.
    trophy->setZOrder(kCarriedZ);
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch, Event&) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    // Adding the finger's step keeps the grip: a trophy at (100, 100) goes to (105, 100) when the
    // finger goes from (110, 90) to (115, 90).
    trophy->setPosition(trophy->position() + trophy->toParent(touch.location) - trophy->toParent(touch.previous));
}

void TrophyView::onTouchEnded(const Touch&, Event&) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    trophy->setZOrder(kPutDownZ);
    rememberPlace(*trophy);
}

}  // namespace game
