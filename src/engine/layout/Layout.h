#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Track;

/// The root of a tree that was built from a layout file. It knows that file's timeline.
class Layout final : public Node {
public:
    /// Builds a fresh tree. A file that is missing or malformed is reported, and gives an empty root.
    static Layout& load(std::string_view file);

    /// The file that it was built from.
    const std::string& file() const { return file_; }
    /// How long the timeline is, in seconds.
    float duration() const { return duration_; }
    /// Puts every node where the timeline has it at that time.
    void pose(float time);

private:
    friend class LayoutBuilder;

    struct BoundTrack {
        Weak<Node> node;
        const Track* track;
    };

    std::string file_;
    std::vector<BoundTrack> tracks_;
    float duration_ = 0;
};

/// Plays the timeline of the layout on whose root it is run, from the start. Given a file, it plays only on a layout
/// that was built from that file.
Action playTimeline(bool loop, std::string_view file = {});

}  // namespace engine
