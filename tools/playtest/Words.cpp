/*
 * Splits a command line into words and reads them as numbers or stored values. rest_ is kept
 * trimmed at both ends, so it is empty exactly when no word is left. The words are views into the
 * caller's text, which must outlive them.
 */
#include "playtest/Words.h"

#include "engine/base/Format.h"
#include "playtest/Playtest.h"

#include <charconv>

namespace playtest {

namespace {

constexpr std::string_view kSpace = " \t\r";

std::string_view trimmed(std::string_view text) {
    // For blank text the search gives npos, which min cuts down to the whole length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSpace)));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

template <class T>
std::optional<T> parsed(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is not read as 12.
    return error == std::errc{} && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

bool Words::nextIsNumber() const { return !empty() && parsed<double>(Words(*this).next()); }

std::string_view Words::next() {
    if (empty()) throw Failure("the command needs more words");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpace));
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

std::string_view Words::rest() { return std::exchange(rest_, {}); }

double Words::number() {
    constexpr double kLargest = 1e8;
    const std::string_view word = next();
    const std::optional<double> value = parsed<double>(word);
    // Negating the comparison also refuses NaN, which from_chars can read and which compares false
    // with everything.
    if (!value || !(std::abs(*value) <= kLargest)) throw Failure(engine::format("{} is no usable number", word));
    return *value;
}

engine::StoredValue Words::storedValue() {
    const std::string_view word = next();
    if (word == "true" || word == "false") return word == "true";
    if (const auto value = parsed<std::int64_t>(word)) return *value;
    throw Failure(engine::format("{} is neither a whole number nor true or false", word));
}

}  // namespace playtest
