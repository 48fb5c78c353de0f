// Large blocks mapped on their own: writable from end to end, given back whole, and started at
// different places within their first 2 MB.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <sys/mman.h>

#include "platform/BigBlocks.h"

namespace {

// Blocks are allocated, filled, measured and freed here, and the kernel is then asked whether
// their pages are gone. The 2 MB constant serves as a mask: it separates the start of a block's
// mapping from the block's offset inside it. The last test uses the same blocks through a vector's
// allocator.
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

// True when no byte of [p, p + n) is mapped any more (msync refuses every unmapped page).
bool Unmapped(std::uintptr_t p, std::size_t n)
{
    // A success, or any error but ENOMEM, means the page is still mapped; p must be page-aligned.
    for (std::uintptr_t q = p; q < p + n; q += 4096)
        if (msync(reinterpret_cast<void*>(q), 4096, MS_ASYNC) == 0 || errno != ENOMEM)
            return false;
    return true;
}

TEST(BigBlocks, BlocksAreWritableEndToEndAndGivenBackWhole)
{
    const std::size_t mb = std::size_t(1) << 20;
    // The sizes include 2 MB exactly and 4 bytes either side of it.
    for (const std::size_t bytes : {mb, mb + mb / 2, 2 * mb - 4, 2 * mb, 2 * mb + 4, 3 * mb + 333, 8 * mb + 12}) {
        auto* p = static_cast<unsigned char*>(platform::AllocateBigBlock(bytes));
        ASSERT_EQ(std::uintptr_t(p) % alignof(std::max_align_t), 0u) << bytes;
        std::memset(p, 0xA5, bytes);
        EXPECT_EQ(p[0] + p[bytes - 1], 2 * 0xA5) << bytes;
        // Start and footprint are taken before the block is freed, as both are needed to probe the
        // range afterwards.
        const std::uintptr_t start = std::uintptr_t(p) & ~(kHugePage - 1);
        const std::size_t footprint = platform::BigBlockFootprint(p, bytes);
        EXPECT_GE(start + footprint, std::uintptr_t(p) + bytes) << bytes;
        EXPECT_EQ(footprint % 4096, 0u) << bytes;
        platform::FreeBigBlock(p, bytes);
        EXPECT_TRUE(Unmapped(start, footprint)) << bytes;
    }
}

TEST(BigBlocks, SuccessiveBlocksStartAtDifferentPlacesOfTheirHugePage)
{
    const std::size_t bytes = std::size_t(3) << 19;
    std::vector<void*> bloques;
    std::set<std::uintptr_t> desplazamientos;
    // All 20 blocks stay allocated together, and equal offsets would collapse in the set and lower
    // its size.
    for (int k = 0; k < 20; ++k) {
        bloques.push_back(platform::AllocateBigBlock(bytes));
        desplazamientos.insert(std::uintptr_t(bloques.back()) & (kHugePage - 1));
    }
    EXPECT_EQ(desplazamientos.size(), bloques.size());
    for (void* p : bloques)
        platform::FreeBigBlock(p, bytes);
}

TEST(BigBlocks, AVectorKeepsItsValuesAsItGrowsIntoABigBlockAndShrinksOutOfIt)
{
    std::vector<float, platform::BigBlockAllocator<float>> v;
    // 700,000 floats take 2.8 MB; the later 1,000 take only 4,000 bytes.
    for (int i = 0; i < 700000; ++i)
        v.push_back(float(i));
    ASSERT_GE(v.capacity() * sizeof(float), platform::kBigBlockBytes);
    v.resize(1000);
    v.shrink_to_fit();
    v.push_back(-1);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(v[std::size_t(i)], float(i));
    EXPECT_EQ(v.back(), -1.0f);
}

} // namespace
