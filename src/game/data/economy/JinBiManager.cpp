/*
 * Changes the coin balance, saves it, redraws the counters and only then sends the coins flying.
 */
#include "game/data/economy/JinBiManager.h"

#include "engine/action/Actions.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/economy/Currency.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {
constexpr int kGiftSteps = 10;
// Ten steps of 200 make a gift of 2000 coins, counted up in about 0.8 seconds.
constexpr int kGiftStepCoins = 200;
constexpr float kGiftStepSeconds = 0.08f;
}  // namespace

void JinBiManager::addJinBi(int amount, const Node* source) {
    change(amount);
    kCoins.flyFrom(source);
}

void JinBiManager::xiaoFeiJinBi(int amount, const Node* target) {
    // Widened before the minus sign, as the smallest int has no positive counterpart. Whether the
    // coins suffice is for the caller to check beforehand.
    change(-std::int64_t{amount});
    kCoins.flyTo(target);
}

void JinBiManager::addJinBiChuShi() {
    // The gift equals what a store without a balance reads as, so there is nothing to save.
    const auto step = [this] {
        SoundManager::getInstance().playEffect(Currency::kChink);
        setJinBiNum(saturatedSum(getJinBiNum(), kGiftStepCoins));
        Currency::redrawCounters();
    };
    XinXiLayer::getInstance().run(repeat(sequence(call(step), delay(kGiftStepSeconds)), kGiftSteps));
}

void JinBiManager::change(std::int64_t amount) {
    setJinBiNum(saturatedSum(getJinBiNum(), amount));
    LocalManager::getInstance().writeLocal_JinBi();
    Currency::redrawCounters();
}

}  // namespace game
