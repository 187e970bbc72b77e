#pragma once

#include "game/framework/pixels/DrawImageManager.h"

namespace game {

/// Lets a finger paint on a sprite's picture with the pixels of a second picture of the same size.
class DrawManager : public DrawCopyManager, public Singleton<DrawManager> {
public:
    /// A stroke begins at that point of the world.
    void onDrawBegan(Vec2 point) { previous_ = point; }
    /// Paints one move of the stroke. The sprite shows the painting at every third move.
    void drawImage(Sprite* sprite, Vec2 point, std::string_view baseFile, std::string_view brushFile, DRAWTYPE type,
                   int radius, bool isAuto);
    /// A stroke needs no closing.
    void onDrawEnd() {}

    /// Undoes all painting on that picture.
    void clearDrawImage(std::string_view file) { drawImageAll(file, file); }
    /// Paints that picture all over with the other.
    void drawImageAll(std::string_view file, std::string_view otherFile) { bases_.reload(file, otherFile); }
    /// Forgets every picture.
    void clearAllDrawImage();

    /// Lists the dabs of a move between two points of the picture.
    void decodeDrawImage(Vec2 from, Vec2 to);
    /// Lists a round dab.
    void decodePointVector(Vec2 point);
    /// Lists a band across a way that runs mostly up and down, or else mostly sideways.
    void decodeLineVector(Vec2 point, bool vertical);

private:
    void addDab(Vec2 centre, int reachX, int reachY, bool circular);

    Vec2 previous_;
};

}  // namespace game
