#pragma once

#include <cstddef>
#include <cstdint>

// How the game has memory from the system and gives it back. Pictures are made where no engine runs, in the decoder
// and in the bake tool, so this port is a few functions rather than an object: the platform makes them real once, for
// every program, with a plain form wherever the system's own calls are missing.

namespace engine::memory {

/// Room for a picture's bytes, all of them zero; none for none. Throws `std::bad_alloc` when there is no room.
std::uint8_t* allocatePicture(std::size_t size);
/// Gives back what `allocatePicture` gave for that size.
void releasePicture(std::uint8_t* bytes, std::size_t size) noexcept;
/// Hands what the heap keeps of freed memory back to the system, where the system can take it.
void trimHeap();

}  // namespace engine::memory
