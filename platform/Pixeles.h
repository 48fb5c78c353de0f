#pragma once
// Runs of 32-bit pixels written four at a time: filling the inside of thousands of elements
// and copying their pictures onto the desk are runs of a few dozen pixels each, which a loop of
// single pixels writes at a fraction of the memory's speed.
#include <QRgb>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Sets n pixels from p to rgb.
inline void FillPixels(QRgb* p, std::ptrdiff_t n, QRgb rgb)
{
    std::ptrdiff_t i = 0;
#if defined(__SSE2__)
    const __m128i cuatro = _mm_set1_epi32(static_cast<int>(rgb));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), cuatro);
#endif
    for (; i < n; ++i)
        p[i] = rgb;
}

// Copies n pixels, each made opaque (alpha 255).
inline void CopyOpaquePixels(QRgb* to, const QRgb* from, std::ptrdiff_t n)
{
    std::ptrdiff_t i = 0;
#if defined(__SSE2__)
    const __m128i opaco = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), opaco));
#endif
    for (; i < n; ++i)
        to[i] = 0xff000000u | from[i];
}

} // namespace platform
