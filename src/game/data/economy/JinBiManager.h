#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// The coin wallet. It never refuses: whoever spends looks at the balance first.
class JinBiManager final : public Singleton<JinBiManager> {
public:
    /// The balance. Setting it neither saves nor redraws.
    VIRTUAL_PROPERTY(int, JinBiNum);

    /// Earns coins, which fly from the node to their counter if there is a node.
    void addJinBi(int amount, const Node* source = nullptr);
    /// Spends coins, which fly from their counter to the node if there is a node.
    void xiaoFeiJinBi(int amount, const Node* target = nullptr);
    /// Counts a new game's first coins up on the counter.
    void addJinBiChuShi();

private:
    void change(std::int64_t amount);
};

}  // namespace game
