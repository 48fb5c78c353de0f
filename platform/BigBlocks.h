#pragma once
// Memory for large arrays that are filled once from a file, such as the columns of a result
// table. Fresh memory costs a fault the first time each of its pages is written, and on a
// virtual machine that fault is dear: writing the columns of a large table page by page can
// cost as much as parsing them. A block of at least kBigBlockBytes is therefore mapped on its
// own, laid on 2 MB boundaries, and offered to the system for huge pages (one fault for 2 MB).
// The mapping ends at a 2 MB boundary when that leaves at most a third of the block unused, so
// that its last stretch can be a huge page too; else the last stretch takes small pages.
// Each such block starts at a different small offset inside its first 2 MB, so that arrays
// filled side by side do not share cache sets (blocks that all start at the same offset of
// their huge pages fall on the same sets, and filling twenty of them at once thrashes the
// cache). The huge pages are only a hint: where the system gives none, the block works as any
// other. Smaller blocks come from the ordinary heap.
#include <cstddef>
#include <memory>
#include <new>

namespace platform {

constexpr std::size_t kBigBlockBytes = std::size_t(1) << 20;

// A block of bytes (bytes >= kBigBlockBytes), aligned for any type; throws std::bad_alloc.
void* AllocateBigBlock(std::size_t bytes);
// Frees a block from AllocateBigBlock with the same size.
void FreeBigBlock(void* p, std::size_t bytes) noexcept;
// The bytes a block of that size at p takes from the system at most: its mapping for a block
// from AllocateBigBlock, the size itself for a smaller one.
std::size_t BigBlockFootprint(const void* p, std::size_t bytes);

// An allocator for std::vector that places large arrays as above.
template <class T>
struct BigBlockAllocator {
    using value_type = T;
    BigBlockAllocator() noexcept = default;
    template <class U>
    BigBlockAllocator(const BigBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kBigBlockBytes)
            return static_cast<T*>(AllocateBigBlock(bytes));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kBigBlockBytes)
            FreeBigBlock(p, bytes);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const BigBlockAllocator<U>&) const noexcept { return true; }
};

} // namespace platform
