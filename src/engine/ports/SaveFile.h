#pragma once

#include "engine/ports/Port.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<bool, std::int64_t>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The value as a number; a flag is 0 or 1.
inline std::int64_t asNumber(const StoredValue& value) {
    return std::visit([](std::int64_t number) { return number; }, value);
}

/// Where the stored values outlive the process.
class SaveFile : public Port {
public:
    /// Everything that has been committed.
    virtual StoredValues load() = 0;
    /// Writes all of the changes or none of them, and tells which. It never waits for another program.
    virtual bool commit(const StoredValues& changes) = 0;
    /// As `commit`, as the game ends, when nothing will try again: it waits a while for another program that has the
    /// file, and lets a passing failure pass.
    virtual bool commitAtEnd(const StoredValues& changes) { return commit(changes); }
};

}  // namespace engine
