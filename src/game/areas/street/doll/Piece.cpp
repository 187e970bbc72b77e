/*
 * Turns the numbers in `DataManager` into what the nodes show: `draw` shows or hides a piece's
 * node, gives it the picture that `file` names if the piece is on and has one, and then plays the
 * sparkles.
 */
#include "game/areas/street/doll/Piece.h"

#include "engine/scene/Sprite.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/effects/ParManager.h"

namespace game {

void playBurst(const Node& node, Burst burst) {
    if (burst == Burst::Earrings) return ParManager::getInstance().addHuanZhuang_ErHuanParticle(node);
    ParManager::getInstance().addHuanZhuangParticle(node, burst == Burst::Full);
}

void showBall(const Node& girl, int number, bool effect) {
    constexpr int kBalls = 3;
    for (int each = 1; each <= kBalls; ++each) {
        Node& ball = girl.child(format("qiu{}", each));
        ball.setVisible(each == number);
        if (effect && each == number) playBurst(ball, Burst::Short);
    }
}

std::string Piece::file() const {
    if (!colour) return format(picture, number());
    const int code = (DataManager::getInstance().*colour)();
    const int position = WuPinManager::getInstance().getWuPinYanSeIndex(category, number(), code);
    // With a single place, the first and last `{}` are the same, and the colour's position fills
    // it. With two, item 2 in its third colour gives 2 and 3.
    const bool colourAlone = picture.find("{}") == picture.rfind("{}");
    return colourAlone ? format(picture, position) : format(picture, number(), position);
}

bool Piece::draw(Node& holder, bool effect) const {
    Node& shown = holder.child(node);
    shown.setVisible(isOn());
    if (isOn() && !picture.empty()) holder.child<Sprite>(node).setImage(file());
    if (effect) playBurst(shown, burst);
    return isOn();
}

}  // namespace game
