#include "engine/base/Sanitizer.h"
#include "engine/ports/Memory.h"

#include <cstdlib>
#include <new>

#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

// A large picture is mapped on its own where the system lets us map memory and say which of it to back with huge
// pages. It goes back to the system as soon as it is dropped: in the heap, the holes that such pictures leave are
// filled differently by each screen, and the memory that the game keeps wanders. Under the address sanitizer every
// picture stays in the heap, where the sanitizer sees where each one ends.
#if defined(MAP_ANONYMOUS) && defined(MADV_HUGEPAGE) && defined(_SC_PAGESIZE) && !PELMARIN_ADDRESS_SANITIZER
#define PELMARIN_MAPS_PICTURES 1
#else
#define PELMARIN_MAPS_PICTURES 0
#endif

namespace engine::memory {

namespace {

std::uint8_t* fromHeap(std::size_t size) {
    void* bytes = std::calloc(size, 1);
    if (!bytes) throw std::bad_alloc();
    return static_cast<std::uint8_t*>(bytes);
}

#if PELMARIN_MAPS_PICTURES

/// Pictures of this many bytes or more are large.
constexpr std::size_t kLarge = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

/// Pages of the system's own size, which the system clears. Those that make up whole huge pages are backed by huge
/// ones, which it hands out and clears far faster than as many small ones; the rest stay small, so that a picture
/// holds no more than it fills.
std::uint8_t* mapped(std::size_t size) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t length = (size + page - 1) / page * page;
    // A picture that can fill a huge page is mapped a huge page longer and cut, so that it begins on the boundary of
    // one. What is cut off was never touched, and so never held.
    const std::size_t slack = length >= kHugePage ? kHugePage : 0;
    void* map = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    auto* first = static_cast<std::uint8_t*>(map);
    const std::size_t before =
        slack == 0 ? 0 : (kHugePage - reinterpret_cast<std::uintptr_t>(first) % kHugePage) % kHugePage;
    if (before > 0) munmap(first, before);
    if (slack > before) munmap(first + before + length, slack - before);
    if (const std::size_t whole = length / kHugePage * kHugePage; whole > 0) {
        madvise(first + before, whole, MADV_HUGEPAGE);
    }
    return first + before;
}

#endif

}  // namespace

std::uint8_t* allocatePicture(std::size_t size) {
    if (size == 0) return nullptr;
#if PELMARIN_MAPS_PICTURES
    if (size >= kLarge) return mapped(size);
#endif
    return fromHeap(size);
}

void releasePicture(std::uint8_t* bytes, [[maybe_unused]] std::size_t size) noexcept {
#if PELMARIN_MAPS_PICTURES
    if (size >= kLarge) {
        munmap(bytes, size);
        return;
    }
#endif
    std::free(bytes);
}

void trimHeap() {
#if defined(__GLIBC__) && defined(M_TRIM_THRESHOLD)
    malloc_trim(0);
#endif
}

}  // namespace engine::memory
