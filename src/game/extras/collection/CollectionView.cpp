/*
 * Shows the album with locked cards face down as picture 0, puts sparkles on some unlocked ones
 * and enlarges the card that is tapped. What is enlarged is a copy, and its presence under its
 * name is the view's state: without it a tap enlarges, with it a tap puts the card back. The
 * tapped card stays the click node all that time, because the way back needs it.
 */
#include "game/extras/collection/CollectionView.h"

#include "game/extras/collection/CollectionManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr std::string_view kCard = "card";
constexpr std::string_view kCopy = "selectView";
constexpr std::string_view kCover = "huiceng";
constexpr float kZoomSeconds = 0.5f;
/// Where an enlarged card is shown, over the left-hand page, and the middle of the grey cover behind it.
constexpr Vec2 kZoomedPlace{340, 440};
constexpr Vec2 kCoverPlace{340, 512};
constexpr int kSparkles = 2;

void addSparkles(const std::vector<Node*>& cards) {
    const int count = static_cast<int>(cards.size());
    for (int sparkle = 0; sparkle < std::min(count, kSparkles); ++sparkle) {
        // With one or two cards each gets a sparkle. With more, both picks are drawn independently
        // and may fall on the same card.
        const int pick = count > kSparkles ? chance().below(count) : sparkle;
        ParManager::getInstance().addNodeParticle("collect/kapian.plist", *cards[static_cast<std::size_t>(pick)]);
    }
}

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    for (Node* node : loadDialog("collect/collection.csb").children()) {
        auto* card = node->as<Sprite>();
        if (!card || card->name() != kCard) continue;
        const bool unlocked = CollectionManager::getInstance().getCollect(card->tag()).open;
        card->setImage(format("collect/card_{}.png", unlocked ? card->tag() : 0));
    }
    addSparkles(unlockedCards());
}

// Cards are told from the other children by their node name, and their tags are the ids that
// CollectionManager knows.
std::vector<Node*> CollectionView::unlockedCards() const {
    std::vector<Node*> cards = getUINode()->children();
    std::erase_if(cards, [](Node* card) {
        return card->name() != kCard || !CollectionManager::getInstance().getCollect(card->tag()).open;
    });
    return cards;
}

bool CollectionView::onTouchBegan(const Touch& touch, Event&) {
    // While a card is enlarged, a new touch leaves it as the click node, so neither the close
    // button nor another card can be pressed until it is back.
    if (pressed(kCard) && getUINode()->find(kCopy)) return true;
    if (pressFirstOf(touch, {"close"})) return true;
    if (pressFirstAmong(touch, unlockedCards())) SoundManager::getInstance().playClickTool();
    return true;
}

void CollectionView::onTouchEnded(const Touch&, Event&) {
    if (pressed("close")) return removeSUINode(*this);
    if (!pressed(kCard)) return;
    if (Node* copy = getUINode()->find(kCopy)) return putBack(*copy, *getClickNode());
    enlarge(*getClickNode()->as<Sprite>());
}

void CollectionView::enlarge(Sprite& card) {
    Node& album = *getUINode();
    auto& cover = album.add<Sprite>("hui.png");
    cover.setName(kCover);
    cover.setPosition(kCoverPlace);
    // Twice the window, shrunk once more by the album's own scale.
    cover.stretchTo({2 * windowSize().width * album.scaleX(), 2 * windowSize().height * album.scaleY()});
    // A small window shrinks the album so far that this leaves its edges bare: there the cover is twice the window.
    if (const Rect window = Rect::of(windowSize()); cover.worldBox().intersection(window) != window)
        cover.stretchTo(windowSize() * (2 / album.scaleX()));

    // The original is only hidden and keeps its position and scale, which putBack uses as the goal
    // of the return.
    card.setVisible(false);
    auto& copy = album.add<Sprite>(card.image());
    copy.setName(kCopy);
    copy.setScale(card.scaleX());
    copy.setPosition(card.position());
    copy.run(spawn(moveTo(kZoomSeconds, kZoomedPlace), scaleTo(kZoomSeconds, 2)));
}

void CollectionView::putBack(Node& copy, Node& card) {
    // The opacity doubles as a flag: the first tap changes it, so further taps during the
    // half-second return do not start another one.
    if (copy.opacity() != kAvailableOpacity) return;
    copy.setOpacity(kOwnedOpacity);
    // A tap can come while the copy is still growing; that movement ends here and the return
    // begins from wherever the copy is.
    copy.stopAllActions();
    copy.run(spawn(moveTo(kZoomSeconds, card.position()), scaleTo(kZoomSeconds, card.scaleX())));
    // Waits exactly as long as the move takes, so the original reappears when the copy has reached
    // its place.
    copy.run(after(kZoomSeconds, [this, &card] {
        card.setVisible(true);
        // Letting go of the card makes the close button and the other cards available again; until
        // now onTouchBegan held on to it.
        setClickNode(nullptr);
        getUINode()->removeChild(kCopy);
        getUINode()->removeChild(kCover);
    }));
}

}  // namespace game
