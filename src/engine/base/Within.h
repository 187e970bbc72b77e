#pragma once

#include <concepts>

namespace engine {

// Offsets and lengths read from a file or a server's answer can be anything. `at + length` would wrap round past the
// largest size, which on a phone whose `std::size_t` has 32 bits is only 4 GiB away: a chunk that claims 0xFFFFFFF4
// bytes after its 12 of framing would bring a walk back to where it stood, forever. These checks never add them.

/// Whether `length` bytes from `at` lie within the first `size`.
template <std::unsigned_integral Size>
constexpr bool fitsWithin(Size size, Size at, Size length) {
    return at <= size && length <= size - at;
}

/// Moves `at` past `length` bytes if they lie within the first `size`, and tells whether it did; if not, `at` stays.
template <std::unsigned_integral Size>
constexpr bool skipWithin(Size size, Size& at, Size length) {
    if (!fitsWithin(size, at, length)) return false;
    at += length;
    return true;
}

}  // namespace engine
