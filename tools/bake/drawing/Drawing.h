#pragma once

#include "bake/Manifest.h"
#include "bake/drawing/Box.h"
#include "bake/drawing/SvgFile.h"

#include <set>

namespace bake {

/// What a rule draws: elements of an SVG file, dressed in the rule's classes, with all that the file borrows.
class Drawing {
public:
    /// `ownOptions` are those that the rule's kind reads; any other but `box` and `class` must fill in a blank.
    Drawing(const Rule& rule, Sources& sources, const std::set<std::string>& ownOptions);

    const Box& box() const { return box_; }
    /// The drawn elements, back to front.
    const std::vector<pugi::xml_node>& elements() const { return elements_; }

    /// An SVG document that stands alone. It holds only what the elements refer to, so it stays the same when
    /// something else in their files is redrawn. The `hidden` elements are not painted where they stand.
    std::string svg(const std::set<pugi::xml_node>& hidden = {}) const;

private:
    class Composer;

    /// An element and the file that it stands in.
    struct Found {
        const SvgFile* file;
        pugi::xml_node element;
    };

    void borrow(const Path& path, const Values& values, Sources& sources, std::set<Path>& seen);
    Found find(const std::string& id, const SvgFile& from, bool asPaint) const;
    void findBox(const Rule& rule);

    /// Every file comes after those that it borrows from, so the rule's own is the last.
    std::vector<const SvgFile*> files_;
    std::vector<pugi::xml_node> elements_;
    std::string classes_;
    Box box_;
};

}  // namespace bake
