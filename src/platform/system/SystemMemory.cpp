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

// A large picture is mapped on its own wherever the system lets us map memory. It goes back to the system as soon as it
// is dropped: in the heap, the holes that such pictures leave are filled differently by each screen, and the memory
// that the game keeps wanders. Where the system also takes advice on huge pages, the whole ones inside a picture are
// backed by them. Under the address sanitizer every picture stays in the heap, where the sanitizer sees where each
// one ends.
#if defined(MAP_ANONYMOUS) && defined(_SC_PAGESIZE) && !PELMARIN_ADDRESS_SANITIZER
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

/// The system's page size; none where it cannot be read, and then no picture is mapped.
std::size_t pageSize() {
    static const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : 0;
}

/// Whether a picture of that many bytes has a mapping of its own.
bool isMapped(std::size_t size) { return size >= kLarge && pageSize() > 0; }

/// The length of the mapping that holds a picture of that many bytes: whole pages of the system's size.
std::size_t mappedLength(std::size_t size) {
    const std::size_t page = pageSize();
    return (size + page - 1) / page * page;
}

/// Maps that many bytes, a whole number of pages, in which the system gives out zeros.
std::uint8_t* mapPages(std::size_t length) {
    void* map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::uint8_t*>(map);
}

#if defined(MADV_HUGEPAGE)

constexpr std::size_t kHugePage = std::size_t{2} << 20;

/// Maps that many bytes, of which the whole huge pages are backed by huge ones, which the system hands out and clears
/// far faster than as many small ones; the rest stay small, so that a picture holds no more than it fills. The mapping
/// is made a huge page longer and cut, so that it begins on the boundary of one. What is cut off was never touched,
/// and so never held.
std::uint8_t* mapHugePages(std::size_t length) {
    std::uint8_t* map = mapPages(length + kHugePage);
    const std::size_t before = (kHugePage - reinterpret_cast<std::uintptr_t>(map) % kHugePage) % kHugePage;
    if (before > 0) munmap(map, before);
    munmap(map + before + length, kHugePage - before);
    madvise(map + before, length / kHugePage * kHugePage, MADV_HUGEPAGE);
    return map + before;
}

#endif

/// Maps the pages of a picture of that many bytes.
std::uint8_t* mapped(std::size_t size) {
    const std::size_t length = mappedLength(size);
#if defined(MADV_HUGEPAGE)
    if (length >= kHugePage) return mapHugePages(length);
#endif
    return mapPages(length);
}

#endif

}  // namespace

std::uint8_t* allocatePicture(std::size_t size) {
    if (size == 0) return nullptr;
#if PELMARIN_MAPS_PICTURES
    if (isMapped(size)) return mapped(size);
#endif
    return fromHeap(size);
}

void releasePicture(std::uint8_t* bytes, [[maybe_unused]] std::size_t size) noexcept {
#if PELMARIN_MAPS_PICTURES
    if (isMapped(size)) {
        munmap(bytes, mappedLength(size));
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
