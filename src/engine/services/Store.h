#pragma once

#include "engine/ports/SaveFile.h"

#include <string_view>

namespace engine {

/// The values that outlive the game, by key. All that one frame writes is saved together or not at all.
class Store {
public:
    /// Reads all that the file holds.
    explicit Store(SaveFile& file);

    /// The flag under that key; a number counts as true unless it is 0.
    bool getBool(std::string_view key, bool fallback = false) const;
    /// The number under that key, held to the range of an int; a flag counts as 0 or 1.
    int getInt(std::string_view key, int fallback = 0) const;
    /// The number under that key, whole, for what outgrows an int, such as a moment of the clock.
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const { return number(key, fallback); }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setInt64(std::string_view key, std::int64_t value) { set(key, value); }
    /// The value can be read back at once, and is saved by the next commit.
    void set(std::string_view key, StoredValue value);

    /// Saves what has changed. What cannot be saved now is kept for the next commit.
    void commit();
    /// Saves what has changed as the game ends, and says plainly when that is lost.
    void commitAtEnd();

private:
    std::int64_t number(std::string_view key, std::int64_t fallback) const;

    SaveFile& file_;
    StoredValues values_;
    StoredValues unsaved_;
    bool failing_ = false;
};

}  // namespace engine
