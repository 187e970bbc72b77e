/*
 * Builds one JSON object, member by member, through a rapidjson writer. The constructor opens the
 * object, the add calls append members in the order they are made, and finish closes it, so it
 * comes once and last. A node is written depth first: the private writers call add for its members
 * and themselves for its children.
 */
#include "playtest/Answer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "playtest/Selector.h"

namespace playtest {

using namespace engine;

Answer::Answer(bool ok) {
    json_.StartObject();
    add("ok", StoredValue(ok));
}

void Answer::add(const char* key, std::string_view text) {
    json_.Key(key);
    write(text);
}

void Answer::add(const char* key, const std::vector<std::string>& texts) {
    json_.Key(key);
    json_.StartArray();
    for (const std::string& text : texts) write(text);
    json_.EndArray();
}

void Answer::add(const char* key, const std::optional<StoredValue>& value) {
    json_.Key(key);
    if (!value) {
        json_.Null();
    } else if (const bool* flag = std::get_if<bool>(&*value)) {
        json_.Bool(*flag);
    } else {
        json_.Int64(std::get<std::int64_t>(*value));
    }
}

void Answer::add(const char* key, Node& node) {
    json_.Key(key);
    write(node);
}

std::string Answer::finish() {
    json_.EndObject();
    return line_.GetString();
}

void Answer::write(std::string_view text) {
    // An empty view may hold a null pointer, which the writer must not be given.
    json_.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void Answer::write(Node& node) {
    json_.StartObject();
    add("class", classOf(node));
    add("name", node.name());
    add("tag", StoredValue(std::int64_t{node.tag()}));
    add("visible", StoredValue(node.isVisible()));
    add("opacity", StoredValue(std::int64_t{node.opacity()}));
    const Vec2 at = node.worldPosition();
    const Rect box = node.worldBox();
    writeNumbers("at", {at.x, at.y});
    writeNumbers("box", {box.x, box.y, box.width, box.height});
    if (const auto* sprite = node.as<Sprite>()) add("image", sprite->image());
    if (const auto* label = node.as<Label>()) add("text", label->text());
    json_.Key("children");
    json_.StartArray();
    for (Node* child : node.children()) write(*child);
    json_.EndArray();
    json_.EndObject();
}

void Answer::writeNumbers(const char* key, std::initializer_list<float> numbers) {
    json_.Key(key);
    json_.StartArray();
    // JSON has no NaN or infinity, so these become 0. Other numbers keep three decimals: 12.3456
    // becomes 12345.6, is rounded to 12346 and written as 12.346.
    for (const double number : numbers) json_.Double(std::isfinite(number) ? std::round(number * 1000) / 1000 : 0);
    json_.EndArray();
}

}  // namespace playtest
