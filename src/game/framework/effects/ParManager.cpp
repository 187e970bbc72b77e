/*
 * Starts particle systems, alone or as composed bursts with their sounds. Most go on the effect
 * layer at a point of the world, so they neither follow the node nor leave with it. Those added to
 * the node itself do both. The bursts for putting on a piece use startAt directly and keep their
 * own scale, whereas addParticle fits a system to the window.
 */
#include "game/framework/effects/ParManager.h"

#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/EffectLayer.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr std::string_view kShortBurst = "particle/huanzhuang/particle_xj{}.plist";

/// A part of a side: so many sevenths or fifths of it, or all or none of it.
struct Share {
    int parts;
    int of;

    /// The side is divided first and multiplied after, as the zig-zags were measured.
    float along(float side) const { return side / static_cast<float>(of) * static_cast<float>(parts); }
    // Six sevenths become one seventh, and all becomes none.
    Share mirrored() const { return {of - parts, of}; }
};

/// The way of the first sparkle over a large piece, across and up. The other three mirror it.
constexpr Share kZigZag[][2] = {{{1, 1}, {0, 1}}, {{0, 1}, {1, 5}}, {{6, 7}, {2, 5}},
                                {{1, 7}, {3, 5}}, {{6, 7}, {4, 5}}, {{1, 7}, {1, 1}}};

/// Each burst comes in three looks.
int anyLook() { return chance().from(1, 3); }

Node& startAt(std::string_view file, Vec2 point) {
    auto& system = EffectLayer::getInstance().add<ParticleSystem>(file);
    system.setPosition(point);
    return system;
}

void zigZagOver(const Node& node, bool fromLeft, bool downwards) {
    std::vector<Vec2> path;
    for (const auto& [across, up] : kZigZag) {
        // On a node of 70 by 50 the unmirrored path is (70, 0), (0, 10), (60, 20), (10, 30), (60,
        // 40), (10, 50). Mirrored across, it starts at (0, 0) and (70, 10).
        const Share x = fromLeft ? across.mirrored() : across;
        const Share y = downwards ? up.mirrored() : up;
        path.push_back(node.toWorld({x.along(node.size().width), y.along(node.size().height)}));
    }
    // Drawn once, because the two systems of a sparkle belong to the same look.
    const int look = anyLook();
    Node& sparkle = startAt(format("particle/huanzhuang/particle_dj{}_1.plist", look), node.toWorld({}));
    // As a child of the first system, the second is carried along the path with it.
    sparkle.add<ParticleSystem>(format("particle/huanzhuang/particle_dj{}_2.plist", look));
    sparkle.run(splineThrough(2, std::move(path), 0));
}

void playSound(std::string_view file) { SoundManager::getInstance().playEffect(file); }

}  // namespace

Node& ParManager::addParticle(std::string_view file, Vec2 point) {
    Node& system = startAt(file, point);
    system.setScale(ScreenManager::getScreenSmallScale());
    return system;
}

Node& ParManager::addNodeParticle(std::string_view file, Node& node) {
    auto& system = node.add<ParticleSystem>(file);
    system.setPosition(node.size().centre());
    return system;
}

void ParManager::addChuXianParticle(const Node& node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    playSound("chuxian.mp3");
}

void ParManager::addWanChengParticle(const Node& node, bool withSound) {
    addParticle("particle/wancheng/particle_xingxing.plist", node);
    if (withSound) playSound("wancheng.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node& node, bool withSound) {
    addParticle(format("particle/wancheng/particle_wancheng{}.plist", anyLook()), node);
    if (withSound) playSound("wancheng.mp3");
}

void ParManager::addHuanRaoParticle(Node& node) {
    auto& glow = node.add<ParticleSystem>("particle/huanrao/particle_huanrao.plist");
    glow.setName("huanrao_par");
    const auto [width, height] = node.size();
    // A lap takes four seconds and ends at the corner where the next one starts, so the glow does
    // not jump. The size is read once, and a later resize does not change the path.
    glow.run(
        forever(sequence(moveTo(1, {width, 0}), moveTo(1, {width, height}), moveTo(1, {0, height}), moveTo(1, {}))));
}

void ParManager::addHuanZhuangParticle(const Node& node, bool large) {
    playSound(large ? "huanzhuang.mp3" : "huanzhuang_duan.mp3");
    if (!large) {
        // A small piece gets two bursts on one spot, one in a random look and one that is the same
        // each time.
        startAt(format(kShortBurst, anyLook()), node.worldPosition());
        startAt("particle/huanzhuang/particle_xjsy.plist", node.worldPosition());
        return;
    }
    // Four sparkles run at once, one for each pairing of side and direction, and each draws its
    // own look.
    for (const bool downwards : {false, true}) {
        for (const bool fromLeft : {false, true}) zigZagOver(node, fromLeft, downwards);
    }
}

void ParManager::addHuanZhuang_ErHuanParticle(const Node& node) {
    playSound("huanzhuang_duan.mp3");
    // Chosen before the loop, so that both ears get the same look.
    const std::string file = format(kShortBurst, anyLook());
    for (const float side : {-0.25f, 0.25f}) {
        // A node 100 wide gets its bursts 25 to the left and 25 to the right of its position.
        const Vec2 ear = node.position() + node.size().at({side, 0});
        // The position is in the parent's space and has to be converted; without a parent it is
        // used as it is.
        startAt(file, node.parent() ? node.parent()->toWorld(ear) : ear);
    }
}

}  // namespace game
