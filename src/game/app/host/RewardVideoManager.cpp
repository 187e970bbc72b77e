/*
 * Keeps the locks in memory and opens one when its video has been watched to the end. A tap stores
 * the requester in OpenLock, then asks SDKManager for a video. SDKManager later calls
 * onRewardVideoClose, which reads OpenLock to learn whom to reward: a coin dialog at once, a cell
 * or tool after a short delay.
 */
#include "game/app/host/RewardVideoManager.h"

#include "game/app/host/RewardVideoViews.h"
#include "game/app/host/SDKManager.h"
#include "game/app/layers/UiLayer.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/lists/ListIconView.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kSpinnerName = "video_loading";

/// Every second item of a group is locked, from its first locked one up to the sixth.
struct LockedGroup {
    std::string_view name;
    int firstLocked = 2;
};
constexpr int kLastLocked = 6;
constexpr LockedGroup kLockedGroups[] = {
    {"icon_tiandian1_wan"},   {"icon_tiandian1_yinliao"}, {"icon_tiandian1_shaozi", 4}, {"icon_tiandian1_zhuangshi"},
    {"icon_tiandian2_beizi"}, {"icon_tiandian2_yinliao"}, {"icon_tiandian2_shaozi"},    {"icon_tiandian2_zhuangshi"},
    {"icon_tiandian3_panzi"}, {"icon_tiandian3_yinliao"}, {"icon_tiandian3_shaozi"},    {"icon_tiandian3_zhuangshi"},
};

void addBadge(Node& locked, Vec2 fraction) {
    auto& badge = locked.add<RewardVideoLockView>();
    badge.addLockPng();
    badge.setPosition(locked.size().at(fraction));
}

}  // namespace

void RewardVideoManager::initLock() {
    for (const auto& [name, firstLocked] : kLockedGroups) {
        // With the default start of 2 a group locks items 2, 4 and 6; a group that starts at 4
        // locks 4 and 6.
        for (int number = firstLocked; number <= kLastLocked; number += 2)
            locks_.push_back({std::string(name), number});
    }
}

bool RewardVideoManager::isLocked(std::string_view name, int number) const {
    // An item without an entry in the list counts as unlocked, so odd numbers and unlisted groups
    // need no record.
    return std::ranges::any_of(locks_,
                               [&](auto& lock) { return lock.name == name && lock.number == number && !lock.open; });
}

bool RewardVideoManager::getIconIsLock(const ListIconView& cell) const {
    return isLocked(cell.getIconName(), cell.getIconNum());
}

void RewardVideoManager::addIconLock(ListIconView& cell) {
    // A cell asks once for each of its pictures.
    cell.removeChild(RewardVideoLockView::kName);
    if (getIconIsLock(cell)) addBadge(cell, {0.5f, 0.4f});
}

void RewardVideoManager::addNodeLock(Node& tool) {
    // Taking the old badge off first keeps repeated calls from stacking padlocks, and clears the
    // badge of a tool opened since.
    tool.removeChild(RewardVideoLockView::kName);
    if (getNodeIsLock(tool)) addBadge(tool, {0.5f, 0.2f});
}

void RewardVideoManager::onClickIconLock(ListIconView& cell) { onClickNodeLock(cell); }

void RewardVideoManager::onClickNodeLock(Node& tool, bool) {
    // Stored before the video is asked for, because closing it finds the requester through
    // OpenLock alone.
    setOpenLock(&tool);
    onRewardVideoOpen();
}

void RewardVideoManager::onRewardVideoOpen() {
    SDKManager& sdk = SDKManager::getInstance();
    if (!sdk.isRewardVideoLoader()) return;
    UiLayer::getInstance().add<RewardVideoLoadingView>().setName(kSpinnerName);
    sdk.showRewardVideo();
}

void RewardVideoManager::onRewardVideoClose(bool complete) {
    UiLayer::getInstance().removeChild(kSpinnerName);
    Node* requester = getOpenLock();
    if (!complete || !requester) return;
    if (auto* dialog = requester->as<CoinRequester>()) {
        // Cleared before paying, so that a second completed report finds no requester and doesn't
        // pay again.
        setOpenLock(nullptr);
        if (requester->isRunning()) dialog->addJinBi();
    } else {
        requester->run(after(0.2f, [this, requester] { unlock(*requester); }));
    }
}

void RewardVideoManager::unlock(Node& requester) {
    requester.removeChild(RewardVideoLockView::kName);
    // The key must match the one used for the lock check: icon name and number for a cell, node
    // name and tag for a tool.
    if (const auto* cell = requester.as<ListIconView>()) {
        setCurrentOpen(cell->getIconName(), cell->getIconNum());
    } else {
        setCurrentOpen(requester.name(), requester.tag());
    }
    ParManager::getInstance().addChuXianParticle(requester);
    // Another item may have been tapped during the 0.2 second delay; its request must not be
    // wiped.
    if (getOpenLock() == &requester) setOpenLock(nullptr);
}

void RewardVideoManager::setCurrentOpen(std::string_view name, int number) {
    for (REWARDVIDEO_TYPE& lock : locks_) {
        if (lock.name == name && lock.number == number) lock.open = true;
    }
}

void RewardVideoManager::setCurrentOpen(std::string_view name) {
    // Erasing the entries has the same effect on isLocked as marking them open.
    std::erase_if(locks_, [&](const REWARDVIDEO_TYPE& lock) { return lock.name == name; });
}

}  // namespace game
