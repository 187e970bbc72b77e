#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// The star wallet. It never refuses: whoever spends looks at the balance first.
class XingXingManager final : public Singleton<XingXingManager> {
public:
    /// The balance. Setting it neither saves nor redraws.
    VIRTUAL_PROPERTY(int, XingXing);

    /// Earns stars, which fly from the node to their counter if there is a node.
    void addXingXing(int amount, const Node* source = nullptr);
    /// Spends stars, which fly from their counter to the node if there is a node.
    void xiaoFeiXingXing(int amount, const Node* target = nullptr);

private:
    void change(std::int64_t amount);
};

}  // namespace game
