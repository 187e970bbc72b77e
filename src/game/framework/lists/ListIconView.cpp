/*
 * Builds a list cell out of pictures and shows a mark on it while it is chosen. Positions are
 * worked out once, as fractions of the size the cell has at that moment, so the size has to be
 * taken before a node is added. For the same reason addBgFile belongs before addFile: a later
 * background changes the size but leaves the pictures where they were.
 */
#include "game/framework/lists/ListIconView.h"

#include "game/app/host/RewardVideoManager.h"

namespace game {

namespace {
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr std::string_view kMarkName = "list_yes";
}  // namespace

void ListIconView::addFile(std::string_view file, float scale) {
    setFileName(std::string(file));
    auto& picture = make<Sprite>(file);
    picture.setScale(scale);
    const bool first = !find("icon") && !find("icon_bg");
    if (first) takeSize(picture.size() * scale);
    addAt(picture, first ? "icon" : "", kMiddle);
    RewardVideoManager::getInstance().addIconLock(*this);
}

void ListIconView::addBgFile(std::string_view file) {
    auto& background = make<Sprite>(file);
    takeSize(background.size());
    addAt(background, "icon_bg", kMiddle);
}

void ListIconView::addMoreNode(Node& first, Node& second, float width, float height) {
    takeSize({width, height});
    addAt(first, "icon1", {0.25f, 0.5f});
    addAt(second, "icon2", {0.75f, 0.5f});
}

void ListIconView::setIconContentSize(float width, float height) {
    setSize({width, height});
    for (Node* node : children()) node->setPosition(size().centre());
}

void ListIconView::onClickEffect(bool chosen) {
    // The old mark goes first, so that choosing a cell twice does not stack two marks.
    removeChild(kMarkName);
    const int kind = getIsClickFlag();
    if (!chosen || (kind != kGlowMark && kind != kTickMark)) return;

    Sprite& mark = addChild(make<Sprite>(format("list_yes_{}.png", kind)), -1);
    mark.setName(kMarkName);
    // The anchor also serves as the fraction of the cell, so a tick mark stands with its bottom
    // middle on the cell's: at (100, 0) in a cell of 200 by 100.
    mark.setAnchor(kind == kGlowMark ? kMiddle : Vec2{0.5f, 0});
    mark.setPosition(size().at(mark.anchor()));
    if (kind == kGlowMark) {
        mark.setScale(1.5f);
        mark.run(forever(rotateBy(4, 360)));
    }
}

void ListIconView::takeSize(Size size) {
    setAnchor(kMiddle);
    setSize(size);
}

void ListIconView::addAt(Node& node, std::string_view name, Vec2 fraction) {
    node.setName(name);
    node.setPosition(size().at(fraction));
    addChild(node);
}

}  // namespace game
