#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

class ListIconView;

/// Something that stays locked until a video has been watched for it.
struct REWARDVIDEO_TYPE {
    std::string name;
    int number = 0;
    bool open = false;
};

/// A dialog that pays coins for a watched video.
class CoinRequester {
public:
    virtual ~CoinRequester() = default;
    /// Pays the reward.
    virtual void addJinBi() = 0;
};

/// Has the host show a video, and rewards whoever asked for it: with coins, or by opening a lock for this run.
class RewardVideoManager : public Singleton<RewardVideoManager> {
public:
    RewardVideoManager() { initLock(); }

    /// Who the next completed video rewards: a `CoinRequester`, a list cell or a tray tool.
    GAME_NODE_PROPERTY(Node, OpenLock);
    /// Whether the host has a video ready.
    GAME_PROPERTY(bool, RewardVideoSuccess);

    /// Whether the cell is locked, by its `IconName` and `IconNum`.
    bool getIconIsLock(const ListIconView& cell) const;
    /// Puts a padlock on the cell if it is locked.
    void addIconLock(ListIconView& cell);
    /// Asks for a video that unlocks the cell.
    void onClickIconLock(ListIconView& cell);
    /// Whether the tool is locked, by its name and tag.
    bool getNodeIsLock(const Node& tool) const { return isLocked(tool.name(), tool.tag()); }
    /// Puts a padlock on the tool if it is locked.
    void addNodeLock(Node& tool);
    /// Asks for a video that unlocks the tool.
    void onClickNodeLock(Node& tool, bool /*unused*/ = false);

    /// Shows a video behind a spinner, if one is ready.
    void onRewardVideoOpen();
    /// Takes the spinner away, and rewards the requester if the video was watched to its end.
    void onRewardVideoClose(bool complete);

    /// Opens one lock.
    void setCurrentOpen(std::string_view name, int number);
    /// Drops all the locks of a group.
    void setCurrentOpen(std::string_view name);
    /// Locks are not stored, so there is nothing to change.
    void changeLock(std::string_view) {}
    /// Locks are not stored, so there is nothing to look up.
    REWARDVIDEO_TYPE getLock(std::string_view) const { return {}; }

private:
    void initLock();
    bool isLocked(std::string_view name, int number) const;
    void unlock(Node& requester);

    std::vector<REWARDVIDEO_TYPE> locks_;
};

}  // namespace game
