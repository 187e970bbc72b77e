/*
 * Fills the one row of badges that fits the open task.
 */
#include "game/areas/quests/tasks/TaskStyles.h"

#include "engine/scene/Sprite.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/data/economy/Catalogue.h"
#include "game/framework/effects/EffectManager.h"

namespace game {

// With three styles, the row tagged 3 shows and the others hide; if no row has that tag, none
// shows. A row with fewer badges than its tag leaves the extra styles out. An empty `isMet` adds
// no ticks.
void showTaskStyles(Node& groups, const std::function<bool(int style)>& isMet) {
    const std::vector<int> styles = RenWuManager::getInstance().getRenWu().shuXing;
    for (Node* group : groups.children()) {
        group->setVisible(group->tag() == std::ssize(styles));
        if (!group->isVisible()) continue;
        const std::vector<Node*> badges = group->children();
        for (std::size_t i = 0; i < std::min(styles.size(), badges.size()); ++i) {
            if (auto* badge = badges[i]->as<Sprite>()) badge->setImage(stylePicture(styles[i]));
            if (isMet && isMet(styles[i])) EffectManager::getInstance().addDuiGou(*badges[i]);
        }
    }
}

}  // namespace game
