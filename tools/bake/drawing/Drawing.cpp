/*
 * Picks the elements that a rule draws out of an SVG file and writes them, with what they refer
 * to, as one SVG document. The constructor loads the rule's file after those it borrows from,
 * looks up the elements and then settles the box. svg hands over to a Composer, which works in two
 * passes: keep follows links from the drawn elements and marks what they reach, then copy writes
 * out the marked nodes. Both resolve ids through find, and an id that several files share is
 * renamed on the way.
 */
#include "bake/drawing/Drawing.h"

#include "bake/Error.h"

#include <algorithm>
#include <ranges>
#include <sstream>

namespace bake {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Whether the element is of a sort that url(#id) refers to.
bool isPaint(pugi::xml_node element) {
    return isOneOf(element.name(),
                   {"linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"});
}

// Removing the attribute first keeps a name from standing twice on one element, which XML forbids,
// and lets the last caller win.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// A pair of braces that is left once the values are filled in is a blank that nothing supplied.
// Only parts that are kept get this check, so a blank in an unused part does no harm. Style sheets
// are not sent through it, as their rules have braces of their own.
void refuseBlanks(std::string_view text, const SvgFile& file) {
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close != text.npos)
            fail("nothing fills in {} of {}", text.substr(open, close - open + 1), file.path.string());
    }
}

}  // namespace

/// Gathers a drawing's elements, and all that they refer to, into one document.
class Drawing::Composer {
public:
    Composer(const Drawing& drawing, const std::set<pugi::xml_node>& hidden) : drawing_(drawing), hidden_(hidden) {}

    std::string compose() {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("svg");
        // The rule's own file comes last, so its root attributes replace borrowed ones and its
        // style rules win over equally specific ones. A url(#id) in a style sheet keeps its target
        // even if no element matches the selector.
        for (const SvgFile* file : drawing_.files_) {
            for (const auto attribute : file->root().attributes()) {
                if (isOneOf(attribute.name(), {"id", "x", "y", "width", "height", "preserveAspectRatio"})) continue;
                setAttribute(root, attribute.name(), withLinks(attribute.value(), *file));
            }
            root.append_child("style").text() = withLinks(file->styles, *file).c_str();
        }
        const Box& box = drawing_.box_;
        setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        // Replaces any viewBox that the loop above copied from a file.
        setAttribute(
            root, "viewBox",
            engine::format("{} {} {} {}", decimal(box.x), decimal(box.y), decimal(box.width), decimal(box.height)));

        const SvgFile& own = *drawing_.files_.back();
        const bool whole = drawing_.elements_.front() == own.root();
        pugi::xml_node stage = root.append_child("g");
        setAttribute(stage, "class", drawing_.classes_);
        if (whole) {
            keep({&own, own.root()});
        } else {
            for (const pugi::xml_node element : drawing_.elements_) {
                setAttribute(stage.append_child("use"), "href",
                             "#" + link(element.attribute("id").value(), own, false));
            }
        }

        // Marking must be complete by now: copy passes through each file once and would miss a
        // node that was marked after its turn.
        pugi::xml_node defs = root.insert_child_before("defs", stage);
        for (const SvgFile* file : drawing_.files_) {
            const bool drawn = whole && file == &own;
            for (const pugi::xml_node child : file->root()) copy(child, *file, drawn ? stage : defs);
        }
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    /// An element's id in the composed document, where it must differ from its namesakes in later files.
    std::string uniqueId(const std::string& id, const SvgFile& file) const {
        // Counts the later files that have this id too. If three files each have a "rose", the
        // first one's becomes rose--2, the second one's rose--1, and the last keeps its plain
        // name.
        const auto later = std::ranges::find(drawing_.files_, &file) + 1;
        const auto namesakes =
            std::count_if(later, drawing_.files_.end(), [&](const SvgFile* other) { return other->ids.contains(id); });
        return namesakes == 0 ? id : engine::format("{}--{}", id, namesakes);
    }

    /// Keeps what `id` means in the file `from`, and gives its id in the composed document.
    std::string link(const std::string& id, const SvgFile& from, bool asPaint) {
        const Found found = drawing_.find(id, from, asPaint);
        keep(found);
        return uniqueId(id, *found.file);
    }

    /// Links every url(#id) of a text.
    std::string withLinks(std::string text, const SvgFile& from) {
        // Only the id is replaced, so url('#rose') may become url('#rose--1'); a url that does not
        // start with # stays as it is. The change lies behind `at`, so a longer id does not upset
        // the search.
        for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            const auto hash = text.find_first_not_of("'\" ", at + 4);
            if (hash == text.npos || text[hash] != '#') continue;
            const auto length = text.find_first_of("'\" )", hash) - hash - 1;
            text.replace(hash + 1, length, link(text.substr(hash + 1, length), from, true));
        }
        return text;
    }

    // keep calls this for its side effect, which is to mark whatever the value links to, and drops
    // the result; copy calls it for the text to write.
    std::string linkedValue(pugi::xml_node element, pugi::xml_attribute attribute, const SvgFile& file) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        if (name == "id") return uniqueId(value, file);
        refuseBlanks(value, file);
        if (!name.ends_with("href")) return withLinks(value, file);
        if (!value.starts_with('#')) fail("{} links to \"{}\", which is no #id", file.path.string(), value);
        // A gradient's href names another gradient, while that of a `use` names something to draw,
        // so the linking element decides which sort to look for.
        return "#" + link(value.substr(1), file, isPaint(element));
    }

    void keep(Found found) {
        // Marking an element before following its links is what ends a circle of references.
        if (!kept_.insert(found.element).second) return;
        for (pugi::xml_node above = found.element.parent(); above; above = above.parent()) holders_.insert(above);
        if (found.element.type() == pugi::node_pcdata) refuseBlanks(found.element.value(), *found.file);
        for (const auto attribute : found.element.attributes()) linkedValue(found.element, attribute, *found.file);
        const bool inText = isOneOf(found.element.name(), {"text", "tspan", "textPath"});
        // Style sheets are gathered by compose, and what stands in defs is kept only when a link
        // reaches it. Loose text matters only inside text elements.
        for (const pugi::xml_node child : found.element) {
            const bool isElement = child.type() == pugi::node_element;
            if (isElement ? !isOneOf(child.name(), {"style", "defs", "title", "desc"}) : inText)
                keep({found.file, child});
        }
    }

    /// Copies what is kept. The groups around it come along, bare, since style sheets may select by them.
    void copy(pugi::xml_node node, const SvgFile& file, pugi::xml_node into) {
        const bool kept = kept_.contains(node);
        if (!kept && !holders_.contains(node)) return;
        if (node.type() != pugi::node_element) {
            into.append_copy(node);
            return;
        }
        // Inside defs the element is not painted, yet links to it still work.
        if (hidden_.contains(node)) into = into.append_child("defs");
        pugi::xml_node twin = into.append_child(node.name());
        for (const auto attribute : node.attributes()) {
            // A group that is only a holder loses its other attributes, its transform among them.
            if (!kept && !isOneOf(attribute.name(), {"id", "class", "color"})) continue;
            twin.append_attribute(attribute.name()) = linkedValue(node, attribute, file).c_str();
        }
        for (const pugi::xml_node child : node) copy(child, file, twin);
    }

    const Drawing& drawing_;
    const std::set<pugi::xml_node>& hidden_;
    std::set<pugi::xml_node> kept_;
    // The ancestors of kept nodes. One that is not kept itself is copied without its other
    // children.
    std::set<pugi::xml_node> holders_;
};

Drawing::Drawing(const Rule& rule, Sources& sources, const std::set<std::string>& ownOptions) {
    Values blanks = rule.options;
    std::erase_if(blanks, [&](const auto& one) {
        return isOneOf(one.first, {"box", "class"}) || ownOptions.contains(one.first);
    });
    Values values = rule.counters;
    values.insert(blanks.begin(), blanks.end());
    std::set<Path> seen;
    borrow(rule.source, values, sources, seen);
    // This has to follow borrow, which fills `seen`: a blank may stand in any of the loaded files.
    // An option that none of them mentions in braces is refused, so a misspelt name does not go
    // unnoticed. Counters are exempt.
    for (const auto& blank : blanks) {
        const auto hasIt = [&](const Path& path) {
            return sources.read(path).find("{" + blank.first + "}") != std::string::npos;
        };
        if (std::ranges::none_of(seen, hasIt))
            fail("\"{}\" is neither an option nor a blank of the drawing", blank.first);
    }

    for (const std::string& id : split(rule.fragment, "+#"))
        elements_.push_back(find(id, *files_.back(), false).element);
    if (elements_.empty()) elements_.push_back(files_.back()->root());
    for (const std::string& name : split(rule.option("class"), ", ")) classes_ += name + " ";
    findBox(rule);
}

std::string Drawing::svg(const std::set<pugi::xml_node>& hidden) const { return Composer(*this, hidden).compose(); }

void Drawing::borrow(const Path& path, const Values& values, Sources& sources, std::set<Path>& seen) {
    // Noting the path before going deeper ends circular borrowing and takes a shared file only
    // once. If the rule's file borrows a and b, and a borrows b as well, the order becomes b, a,
    // own.
    if (!seen.insert(path).second) return;
    const SvgFile& file = SvgFile::load(path, values, sources);
    for (const Path& other : file.borrowed) borrow(other, values, sources, seen);
    files_.push_back(&file);
}

/// An id means the file's own element, else a borrowed one, else one that a borrower supplies. A group called "rose"
/// does not hide the gradient of that name.
Drawing::Found Drawing::find(const std::string& id, const SvgFile& from, bool asPaint) const {
    std::vector<const SvgFile*> order = files_;
    // With the files b, a, own and a search from a, this gives a, b, own: first the file itself,
    // then the ones before it, then its borrowers. An id of the wrong sort is passed over and the
    // search goes on.
    std::reverse(order.begin(), std::ranges::find(order, &from) + 1);
    for (const SvgFile* file : order) {
        const auto found = file->ids.find(id);
        if (found == file->ids.end()) continue;
        if (isPaint(found->second) == asPaint) return {file, found->second};
    }
    fail("{} has no {} \"{}\"", from.path.string(), asPaint ? "gradient, pattern, clip, mask or filter" : "element",
         id);
}

void Drawing::findBox(const Rule& rule) {
    std::string text = rule.option("box");
    // The rule's box option comes first, then the first data-box among the drawn elements, then
    // the viewBox of the rule's own file.
    for (const pugi::xml_node element : elements_) {
        if (text.empty()) text = element.attribute("data-box").value();
    }
    if (text.empty()) text = files_.back()->root().attribute("viewBox").value();
    if (text.empty()) fail("there is no box, data-box or viewBox");
    const auto sides = numbers(text, 4);
    box_ = {sides[0], sides[1], sides[2], sides[3]};
    if (box_.width <= 0 || box_.height <= 0) fail("the box {} is empty", text);
}

}  // namespace bake
