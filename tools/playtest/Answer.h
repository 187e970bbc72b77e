#pragma once

#include "engine/ports/SaveFile.h"
#include "engine/scene/Node.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace playtest {

/// One line of JSON in the making.
class Answer {
public:
    explicit Answer(bool ok);

    void add(const char* key, std::string_view text);
    void add(const char* key, const std::vector<std::string>& texts);
    void add(const char* key, const std::optional<engine::StoredValue>& value);
    /// Adds the node with all below it.
    void add(const char* key, engine::Node& node);
    /// Closes the answer and gives its line.
    std::string finish();

private:
    void write(std::string_view text);
    void write(engine::Node& node);
    void writeNumbers(const char* key, std::initializer_list<float> numbers);

    rapidjson::StringBuffer line_;
    rapidjson::Writer<rapidjson::StringBuffer> json_{line_};
};

}  // namespace playtest
