#pragma once

#include "bake/Files.h"

#include <map>
#include <memory>
#include <mutex>

namespace bake {

/// The art folder as one bake sees it: each file is read once, whichever thread asks.
class Sources {
public:
    explicit Sources(Path art) : art_(std::move(art)) {}

    /// The content of a file, named from the art folder.
    const std::string& read(const Path& file) {
        return once<std::string>("text of " + file.string(), [&] { return readFile(art_ / file); });
    }

    /// What `make` gave when `key` was first asked for, so that many rules share one parsed source.
    template <class T>
    const T& once(const std::string& key, const auto& make) {
        const std::scoped_lock lock(mutex_);
        std::shared_ptr<const void>& kept = kept_[key];
        if (!kept) kept = std::make_shared<T>(make());
        return *static_cast<const T*>(kept.get());
    }

private:
    Path art_;
    std::recursive_mutex mutex_;
    std::map<std::string, std::shared_ptr<const void>> kept_;
};

}  // namespace bake
