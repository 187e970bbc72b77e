/*
 * Holds all values in memory and, beside them, the changes not yet saved. Reads see a change at
 * once; a commit hands over the changes together and forgets them only if that worked.
 */
#include "engine/services/Store.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

namespace engine {

Store::Store(SaveFile& file) : file_(file), values_(file.load()) {}

bool Store::getBool(std::string_view key, bool fallback) const { return number(key, fallback) != 0; }

int Store::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, so 3000000000 reads as 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(number(key, fallback), Limits::min(), Limits::max()));
}

void Store::set(std::string_view key, StoredValue value) {
    // Writing an equal value queues nothing, so a commit with no real change leaves the file
    // alone.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_[std::string(key)] = value;
    unsaved_[std::string(key)] = value;
}

void Store::commit() {
    if (unsaved_.empty()) return;
    const bool saved = file_.commit(unsaved_);
    if (saved) unsaved_.clear();
    // Only a change between failing and working is logged, not each failed try.
    if (!saved && !failing_) logLine("The game could not be saved; it will keep trying.");
    if (saved && failing_) logLine("The game is being saved again.");
    failing_ = !saved;
}

void Store::commitAtEnd() {
    if (unsaved_.empty()) return;
    if (file_.commitAtEnd(unsaved_)) {
        unsaved_.clear();
        return;
    }
    logLine("The game could not be saved as it ended: what was played since it was last saved is lost.");
}

std::int64_t Store::number(std::string_view key, std::int64_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    return asNumber(found->second);
}

}  // namespace engine
