#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// How one kind of money shows itself when it changes hands.
struct Currency {
    static constexpr std::string_view kChink = "sp_shangdian/jinbifei.mp3";

    std::string_view picture;
    /// Its counter in the layout of the HUD's wallet.
    std::string_view counter;

    /// Sends a string of pieces from the node to the counter; nothing without a node.
    void flyFrom(const Node* source) const;
    /// Sends them from the counter to the node; nothing without a node.
    void flyTo(const Node* target) const;
    /// Has the HUD show both balances anew.
    static void redrawCounters();

private:
    void fly(const Node* from, const Node* to) const;
};

inline constexpr Currency kCoins{"sp_shangdian/jinbi.png", "jinbi"};
inline constexpr Currency kStars{"sp_shangdian/xingxing.png", "xingxing"};

}  // namespace game
