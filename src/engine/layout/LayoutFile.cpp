/*
 * Reads the XML of a layout file into a tree of `LayoutElement`. `readElement` takes the kind from
 * the tag, offers each attribute to `readCommon` and then to `readOwn`, and goes on to tracks and
 * children. Words are looked up in the tables below, and whatever is not understood is refused by
 * throwing, so a file is read whole or not at all. `parseLayout` catches the error and throws it
 * again with the line, which it works out from the offset that the reading left behind.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>

namespace engine {

namespace {

using Kind = LayoutElement::Kind;
using Property = Track::Property;
// A word of the file and what it stands for.
template <class T>
using Named = std::pair<std::string_view, T>;

// Bounds the recursion of `readElement`: an element 64 levels below the root is read, one at 65 is
// refused.
constexpr int kDeepestNesting = 64;
// Also keeps every number well within an `int`, so that `whole` can convert it.
constexpr float kLargestNumber = 1e6f;

constexpr Named<Kind> kKinds[] = {
    {"layout", Kind::Layout},       {"node", Kind::Node},         {"sprite", Kind::Sprite},
    {"label", Kind::Label},         {"number", Kind::Number},     {"bar", Kind::Bar},
    {"particles", Kind::Particles}, {"skeleton", Kind::Skeleton}, {"include", Kind::Include}};
constexpr Named<Property> kProperties[] = {{"x", Property::X},
                                           {"y", Property::Y},
                                           {"position", Property::Position},
                                           {"scale", Property::Scale},
                                           {"scale-x", Property::ScaleX},
                                           {"scale-y", Property::ScaleY},
                                           {"rotation", Property::Rotation},
                                           {"opacity", Property::Opacity},
                                           {"visible", Property::Visible},
                                           {"image", Property::Image}};
constexpr Named<Easing> kEasings[] = {{"linear", Easing::Linear},    {"sine", Easing::Sine},
                                      {"sine-in", Easing::SineIn},   {"sine-out", Easing::SineOut},
                                      {"back-in", Easing::BackIn},   {"back-out", Easing::BackOut},
                                      {"expo-out", Easing::ExpoOut}, {"hold", Easing::Hold}};
constexpr Named<TextAlign> kAligns[] = {
    {"start", TextAlign::Start}, {"center", TextAlign::Center}, {"end", TextAlign::End}};
constexpr Named<VerticalAlign> kVerticalAligns[] = {
    {"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};
constexpr Named<bool> kFlags[] = {{"true", true}, {"false", false}};
constexpr Named<bool> kBoldWeights[] = {{"bold", true}, {"regular", false}};
constexpr Named<bool> kAdditiveBlends[] = {{"add", true}, {"normal", false}};
// There is no word for an unflipped picture; the attribute is left out instead.
constexpr Named<std::pair<bool, bool>> kFlips[] = {{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}};

// Ends the reading with a message such as: bad number "12px".
[[noreturn]] void refuse(std::string_view problem, std::string_view text) {
    throw LayoutError(format("{} \"{}\"", problem, text));
}

// The word must match exactly, capitals included. An unknown one gives nothing, which lets
// `readKey` ask whether a word is an easing; `oneOf` is for places where it must be known.
template <class T, std::size_t N>
std::optional<T> lookUp(const Named<T> (&table)[N], std::string_view word) {
    const auto* found = std::ranges::find(table, word, &Named<T>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

template <class T, std::size_t N>
T oneOf(const Named<T> (&table)[N], std::string_view word) {
    const std::optional<T> value = lookUp(table, word);
    if (!value) refuse("unknown word", word);
    return *value;
}

// Separators in a row count as one, and those at the ends give no empty pieces: " 10  20 " becomes
// "10" and "20". The pieces point into `text` and last no longer than it does.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n") {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; (at = text.find_first_not_of(separators, at)) != std::string_view::npos;) {
        // After the last piece no separator is found; the length is then larger than what remains,
        // and `substr` stops at the end.
        pieces.push_back(text.substr(at, text.find_first_of(separators, at) - at));
        at += pieces.back().size();
    }
    return pieces;
}

float number(std::string_view word) {
    const std::optional<float> value = parseNumber(word, kLargestNumber);
    if (!value) refuse("bad number", word);
    return *value;
}

// Cuts off the fraction: "2.9" gives 2 and "-2.9" gives -2.
int whole(std::string_view word) { return static_cast<int>(number(word)); }

/// Two numbers, or with `oneServes` a single one for both.
Vec2 pair(std::string_view text, bool oneServes = false) {
    const auto words = split(text);
    if (words.size() != 2 && !(oneServes && words.size() == 1)) refuse("two numbers are needed in", text);
    // A single word is both the first and the last, so "0.5" gives 0.5 twice.
    return {number(words.front()), number(words.back())};
}

Color color(std::string_view word) {
    const std::optional<Color> value = parseColor(word);
    if (!value) refuse("bad colour", word);
    return *value;
}

// Returns false only for a name it does not know, which leaves the attribute to `readOwn`. A known
// name with a bad value throws.
bool readCommon(LayoutElement& element, std::string_view name, std::string_view value) {
    // clang-format off
    if (name == "name") element.name = value;
    else if (name == "tag") element.tag = whole(value);
    else if (name == "z") element.z = whole(value);
    else if (name == "at") element.position = pair(value);
    else if (name == "size") element.size = Size{pair(value).x, pair(value).y};
    else if (name == "anchor") element.anchor = pair(value);
    else if (name == "scale") element.scale = pair(value, true);
    else if (name == "rotation") element.rotation = number(value);
    else if (name == "opacity") element.opacity = whole(value);
    else if (name == "tint") element.tint = color(value);
    else if (name == "visible") element.visible = oneOf(kFlags, value);
    else return false;
    // clang-format on
    return true;
}

// Takes a value such as "2 #5B3A5E", in that order.
void readOutline(TextStyle& style, std::string_view value) {
    const auto words = split(value);
    if (words.size() != 2) refuse("a width and a colour are needed in", value);
    style.outlineWidth = number(words[0]);
    style.outlineColor = color(words[1]);
}

// Copies the words, because the XML document that they point into is gone once `parseLayout`
// returns.
std::vector<std::string> names(std::string_view text) {
    const auto words = split(text);
    return {words.begin(), words.end()};
}

// Reads what only some kinds have, so `kind` must be set before. A name that belongs to another
// kind counts as unknown: "percent" is fine on a bar and refused on a sprite. As in `readCommon`,
// false means an unknown name.
bool readOwn(LayoutElement& element, std::string_view name, std::string_view value) {
    const Kind kind = element.kind;
    const bool picture = kind == Kind::Sprite || kind == Kind::Bar;
    const bool text = kind == Kind::Label || kind == Kind::Number;
    const bool fromFile = kind == Kind::Particles || kind == Kind::Skeleton || kind == Kind::Include;
    TextStyle& style = element.style;
    // clang-format off
    if ((picture && name == "image") || (fromFile && name == "file")) element.file = value;
    else if (picture && name == "flip") std::tie(element.flipX, element.flipY) = oneOf(kFlips, value);
    else if (picture && name == "blend") element.additive = oneOf(kAdditiveBlends, value);
    else if (kind == Kind::Bar && name == "percent") element.percent = number(value);
    else if (kind == Kind::Include && name == "only") element.only = names(value);
    else if (kind == Kind::Layout && name == "duration") element.duration = number(value);
    else if (kind == Kind::Layout && name == "autoplay") element.autoplay = oneOf(kFlags, value);
    else if (text && name == "text") element.text = value;
    else if (text && name == "key") element.key = value;
    else if (text && name == "font-size") style.fontSize = number(value);
    else if (text && name == "weight") style.bold = oneOf(kBoldWeights, value);
    else if (text && name == "ink") style.color = color(value);
    else if (text && name == "outline") readOutline(style, value);
    else if (text && name == "align") style.align = oneOf(kAligns, value);
    else if (text && name == "valign") style.verticalAlign = oneOf(kVerticalAligns, value);
    else if (text && name == "language") style.language = value;
    else return false;
    // clang-format on
    return true;
}

// Reads a time, one or two values and perhaps an easing, as in "0.5 10 20 sine-in". The text must
// hold at least one word, as the last is looked at straight away; `readTrack` passes no blank
// ones.
Track::Key readKey(Property property, std::string_view text) {
    std::vector<std::string_view> words = split(text);
    Track::Key key;
    if (const auto easing = lookUp(kEasings, words.back())) {
        key.easing = *easing;
        // Taken off so that the count below is of the time and the values alone.
        words.pop_back();
    }
    // A position needs both values. A scale may have one or two: "1 2" scales both axes by 2, "1 2
    // 3" by 2 and 3.
    const bool twoValues = property == Property::Position || (property == Property::Scale && words.size() == 3);
    // Must come before any word is used by its place: a key that was nothing but an easing has no
    // words left.
    if (words.size() != (twoValues ? 3 : 2)) refuse("bad key", text);
    key.time = number(words[0]);
    if (property == Property::Image) {
        key.image = words[1];
    } else if (property == Property::Visible) {
        // Turns "true" into 1 and "false" into 0; any other word has to be a number.
        key.value.x = lookUp(kFlags, words[1]) ? static_cast<float>(oneOf(kFlags, words[1])) : number(words[1]);
    } else {
        // With one value `words.back()` is that value again, so "1 5" fills both x and y with 5.
        key.value = {number(words[1]), number(words.back())};
    }
    return key;
}

// Reads keys parted by semicolons, such as "0 10; 0.5 20 sine; 1 10". A missing attribute reads as
// empty text, and is refused like a wrong one.
Track readTrack(pugi::xml_node xml) {
    Track track{oneOf(kProperties, xml.attribute("of").value())};
    const std::string_view keys = xml.attribute("keys").value();
    for (const std::string_view key : split(keys, ";")) {
        // Skips a piece of mere blanks, as a semicolon followed by a space at the end leaves.
        if (!split(key).empty()) track.keys.push_back(readKey(track.property, key));
    }
    // Two keys at the same time are still in order and pass. `LayoutBuilder` takes the last key
    // for the latest, and needs one to be there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        refuse("keys in the order of time are needed in", keys);
    }
    return track;
}

/// Reads an element and all below it; `offset` follows the reading, to tell where it failed.
LayoutElement readElement(pugi::xml_node xml, int depth, std::ptrdiff_t& offset) {
    LayoutElement element{oneOf(kKinds, xml.name())};
    // Refuses both a root of another kind and a layout further down.
    if ((element.kind == Kind::Layout) != (depth == 0))
        refuse("<layout> and nothing else is the root, unlike", xml.name());
    if (depth > kDeepestNesting) refuse("too deeply nested:", xml.name());
    // Attributes come before the children, so `offset` still points at this element when one of
    // them is refused.
    for (const pugi::xml_attribute attribute : xml.attributes()) {
        if (!readCommon(element, attribute.name(), attribute.value()) &&
            !readOwn(element, attribute.name(), attribute.value())) {
            refuse("unknown attribute", attribute.name());
        }
    }
    // Text between the tags is a child without a name, and is refused as an unknown word.
    for (const pugi::xml_node child : xml.children()) {
        // Set before the child is read, so that an error in it, or in a track, is reported at its
        // own line. When an error is thrown, the element reached last has the say.
        offset = child.offset_debug();
        // A track is no kind of element, so it has to be picked out before `readElement` would
        // refuse its name.
        if (std::string_view(child.name()) == "track") {
            element.tracks.push_back(readTrack(child));
        } else {
            element.children.push_back(readElement(child, depth + 1, offset));
        }
    }
    return element;
}

}  // namespace

LayoutElement parseLayout(std::string_view content) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
    // Starts at the root element, or at the place where the parser gave up.
    std::ptrdiff_t offset = result ? document.document_element().offset_debug() : result.offset;
    try {
        // Thrown inside the `try`, so that broken XML is reported with its line like any other
        // error.
        if (!result) throw LayoutError(result.description());
        return readElement(document.document_element(), 0, offset);
    } catch (const LayoutError& error) {
        const auto line = 1 + std::ranges::count(content.substr(0, static_cast<std::size_t>(offset)), '\n');
        throw LayoutError(format("line {}: {}", line, error.what()));
    }
}

}  // namespace engine
