#pragma once

#include "engine/ports/SaveFile.h"

#include <string_view>

namespace playtest {

/// A command line, read word by word. What is missing or ill-formed is a `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }
    bool nextIsNumber() const;
    std::string_view next();
    /// All that is left, which may be nothing.
    std::string_view rest();
    double number();
    /// A whole number, "true" or "false".
    engine::StoredValue storedValue();

private:
    std::string_view rest_;
};

}  // namespace playtest
