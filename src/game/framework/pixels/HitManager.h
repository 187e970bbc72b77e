#pragma once

#include "engine/scene/Handle.h"
#include "game/framework/pixels/Pixels.h"

namespace game {

/// Tells a touch on what a picture shows from one on its empty corners.
class HitManager : public Singleton<HitManager> {
public:
    /// Whether a point of the world lies on the node and near a drawn pixel of that file, which the node shows.
    bool getIsClickNodeImage(const Node* node, Vec2 point, std::string_view file);
    Image& getInitImageIcon(std::string_view file) { return images_.get(file); }
    void clearAllImage() { images_.clear(); }

private:
    ImageCache images_;
};

}  // namespace game
