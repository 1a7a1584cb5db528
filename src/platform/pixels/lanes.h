#pragma once

#include <cstdint>
#include <cstring>

#include "engine/display/colour.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

/// Marks an inner loop, which is then compiled a second time for processors with wide registers. Not under TSan, which
/// cannot run the code that picks one of the two as the program starts.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define KIBBO_WIDE [[gnu::target_clones("avx2", "default")]]
#else
#define KIBBO_WIDE
#endif

/// Arithmetic on eight neighbouring pixels at once. A pixel is premultiplied, with alpha in its top byte.
namespace platform::lanes {

constexpr int COUNT = 8;

using Pixels [[gnu::vector_size(32)]] = std::uint32_t;
using Ints [[gnu::vector_size(32)]] = std::int32_t;
using Floats [[gnu::vector_size(32)]] = float;
/// Two channels of each pixel, with room for a product.
using Pairs [[gnu::vector_size(32)]] = std::uint16_t;

constexpr Ints INDICES{0, 1, 2, 3, 4, 5, 6, 7};
constexpr Floats CENTRES{0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};

/// Where red and blue lie in a pixel. Blending treats every channel alike, so only what makes a pixel of a colour, or
/// hands pixels to others, minds their order. In the browser a pixel's bytes in memory are R, G, B, A, as a canvas
/// takes them, so that the finished picture goes to the page as it is; on the desktop they are Cairo's.
#if defined(__EMSCRIPTEN__)
constexpr int RED_SHIFT = 0, BLUE_SHIFT = 16;
#else
constexpr int RED_SHIFT = 16, BLUE_SHIFT = 0;
#endif

/// A pixel of alpha and three channels from 0 to 255, already premultiplied.
constexpr std::uint32_t pixelOf(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return alpha << 24 | red << RED_SHIFT | green << 8 | blue << BLUE_SHIFT;
}

inline std::uint32_t pixelOf(engine::Colour colour) {
    const float alpha = std::clamp(colour.alpha, 0.0f, 1.0f) * 255;
    const auto channel = [alpha](float value) { return std::uint32_t(value * alpha + 0.5f); };
    return pixelOf(channel(1), channel(colour.red), channel(colour.green), channel(colour.blue));
}

template <class Vector = Pixels>
[[gnu::always_inline]] inline Vector load(const void* from) {
    Vector vector;
    std::memcpy(&vector, from, sizeof vector);
    return vector;
}

template <class Vector>
[[gnu::always_inline]] inline void store(void* to, Vector vector) {
    std::memcpy(to, &vector, sizeof vector);
}

[[gnu::always_inline]] inline Pixels gather(const std::uint32_t* from, Ints at) {
    return Pixels{from[at[0]], from[at[1]], from[at[2]], from[at[3]],
                  from[at[4]], from[at[5]], from[at[6]], from[at[7]]};
}

/// All bits are set in the first `count` lanes, and none in the others.
[[gnu::always_inline]] inline Pixels first(int count) {
    return Pixels((INDICES - count) >> 31);
}

/// Whether any bit of any lane is set. Taking the lanes out one by one would cost more than it saves.
[[gnu::always_inline]] inline bool anyBits(Pixels pixels) {
#if defined(__wasm_simd128__)
    v128_t halves[2];
    std::memcpy(halves, &pixels, sizeof halves);
    return wasm_v128_any_true(wasm_v128_or(halves[0], halves[1]));
#elif defined(__SSE2__)
    __m128i halves[2];
    std::memcpy(halves, &pixels, sizeof halves);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(halves[0], halves[1]), _mm_setzero_si128())) != 0xFFFF;
#else
    using Quads [[gnu::vector_size(32)]] = std::uint64_t;
    const Quads quads = Quads(pixels);
    return (quads[0] | quads[1] | quads[2] | quads[3]) != 0;
#endif
}

/// Whether every lane is opaque.
[[gnu::always_inline]] inline bool allOpaque(Pixels pixels) {
    return !anyBits(~pixels & 0xFF000000);
}

/// What is not a number becomes 0.
[[gnu::always_inline]] inline Floats clamped(Floats values, float most) {
    values = values > 0 ? values : 0;
    return values < most ? values : most;
}

/// Multiplies by factors from 0 to 255, where 255 changes nothing.
[[gnu::always_inline]] inline Pixels scaled(Pixels pixels, Pixels factors) {
    const Pairs both = Pairs(factors | factors << 16);
    const Pairs low = (Pairs(pixels) & 255) * both + 128, high = (Pairs(pixels) >> 8) * both + 128;
    return Pixels((low + (low >> 8)) >> 8 | ((high + (high >> 8)) & 0xFF00));
}

[[gnu::always_inline]] inline Pixels over(Pixels top, Pixels bottom) {
    return top + scaled(bottom, ~top >> 24);
}

/// Goes from `from` towards `to` by shares of 256.
[[gnu::always_inline]] inline Pixels mixed(Pixels from, Pixels to, Pixels shares) {
    const Pairs share = Pairs(shares | shares << 16), rest = 256 - share;
    const Pairs low = (Pairs(from) & 255) * rest + (Pairs(to) & 255) * share + 128;
    const Pairs high = (Pairs(from) >> 8) * rest + (Pairs(to) >> 8) * share + 128;
    return Pixels(low >> 8 | (high & 0xFF00));
}

}  // namespace platform::lanes
