#include "platform/BigBlocks.h"

#include <atomic>
#include <cstdint>

#include <sys/mman.h>

namespace platform {
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
// The starts of successive blocks step by a page and a cache line, over this many steps.
constexpr std::size_t kOffsetStep = kPage + 64;
constexpr std::size_t kOffsets = 32;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// The length mapped for a block of bytes that starts offset bytes past a 2 MB boundary. The
// last, partial 2 MB stretch is mapped whole (so that it too can be one huge page, all of it
// resident once written) only when what it leaves unused is at most a third of the block;
// otherwise the mapping ends at the page after the block, and that stretch takes small pages.
std::size_t MappedLength(std::size_t offset, std::size_t bytes)
{
    const std::size_t used = offset + bytes;
    const std::size_t whole = RoundUp(used, kHugePage);
    return whole - used <= bytes / 3 ? whole : RoundUp(used, kPage);
}

} // namespace

void* AllocateBigBlock(std::size_t bytes)
{
    static std::atomic<std::size_t> next{0};
    const std::size_t offset = next.fetch_add(1, std::memory_order_relaxed) % kOffsets * kOffsetStep;
    if (bytes > std::size_t(-1) / 2)
        throw std::bad_alloc();
    const std::size_t length = MappedLength(offset, bytes);
    // Mapped 2 MB longer than needed, then cut down to start at a 2 MB boundary.
    void* mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const std::uintptr_t first = std::uintptr_t(mapped);
    const std::uintptr_t start = RoundUp(first, kHugePage);
    if (start > first)
        munmap(mapped, start - first);
    munmap(reinterpret_cast<void*>(start + length), first + kHugePage - start);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);  // a hint: failure changes nothing
#endif
    return reinterpret_cast<void*>(start + offset);
}

void FreeBigBlock(void* p, std::size_t bytes) noexcept
{
    const std::uintptr_t start = std::uintptr_t(p) & ~std::uintptr_t(kHugePage - 1);
    munmap(reinterpret_cast<void*>(start), MappedLength(std::uintptr_t(p) - start, bytes));
}

std::size_t BigBlockFootprint(const void* p, std::size_t bytes)
{
    if (bytes < kBigBlockBytes)
        return bytes;
    const std::uintptr_t start = std::uintptr_t(p) & ~std::uintptr_t(kHugePage - 1);
    return MappedLength(std::uintptr_t(p) - start, bytes);
}

} // namespace platform
