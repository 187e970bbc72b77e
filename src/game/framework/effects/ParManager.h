#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// Places particle systems, and composes the game's bursts from them.
class ParManager : public Singleton<ParManager> {
public:
    /// Starts a system on the effect layer at a point of the world, scaled to the window.
    Node& addParticle(std::string_view file, Vec2 point);
    /// The same, where the node stands.
    Node& addParticle(std::string_view file, const Node& node) { return addParticle(file, node.worldPosition()); }
    /// Starts a system as a child in the middle of the node.
    Node& addNodeParticle(std::string_view file, Node& node);

    /// Something comes into view.
    void addChuXianParticle(const Node& node);
    /// Something big is finished.
    void addWanChengParticle(const Node& node, bool withSound);
    /// Something small is finished.
    void addWanChengXiaoParticle(const Node& node, bool withSound);
    /// A glow named "huanrao_par" runs round the node's edges, for ever.
    void addHuanRaoParticle(Node& node);
    /// A piece is put on: sparkles zig-zag over a large one, and burst from a small one.
    void addHuanZhuangParticle(const Node& node, bool large);
    /// A pair of earrings is put on.
    void addHuanZhuang_ErHuanParticle(const Node& node);
};

}  // namespace game
