/*
 * Keeps the star balance: earning and spending share one private step that changes the balance,
 * saves it and redraws the counters, and then start the flight of stars. Only earning counts
 * towards the achievement.
 */
#include "game/data/economy/XingXingManager.h"

#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/Currency.h"

namespace game {

void XingXingManager::addXingXing(int amount, const Node* source) {
    change(amount);
    ChengJiuManager::getInstance().changeChengJiu(ChengJiuManager::kStars, amount);
    kStars.flyFrom(source);
}

void XingXingManager::xiaoFeiXingXing(int amount, const Node* target) {
    // Widened before the sign changes, because negating the lowest int would overflow.
    change(-std::int64_t{amount});
    kStars.flyTo(target);
}

void XingXingManager::change(std::int64_t amount) {
    setXingXing(saturatedSum(getXingXing(), amount));
    LocalManager::getInstance().writeLocal_XingXing();
    Currency::redrawCounters();
}

}  // namespace game
