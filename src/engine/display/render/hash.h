/*
 * Folds values one after another into a running 64-bit state, so their order counts. Compound
 * types are taken apart field by field, which keeps padding bytes out of the sum.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/display/colour.h"
#include "engine/display/pixel_rect.h"

namespace engine {

/// Sums up values in 64 bits, enough to tell pictures apart by the sum alone.
class Hash {
public:
    template <class... Values>
    explicit Hash(const Values&... values) {
        add(values...);
    }

    template <class... Values>
    Hash& add(const Values&... values) {
        (mix(values), ...);
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    template <class Number>
    void mix(Number number) {
        std::uint64_t bits = 0;
        if constexpr (std::is_floating_point_v<Number>) {
            // Adding 0.0 turns -0.0 into 0.0, so that numbers that compare equal give the same
            // sum.
            const double withoutNegativeZero = number + 0.0;
            std::memcpy(&bits, &withoutNegativeZero, sizeof bits);
        } else {
            bits = std::uint64_t(number);
        }
        // Multiplying carries differences only upwards. Doubles such as 1.0 and 2.5 differ only in
        // their upper half, so that is folded down first, and the shift afterwards brings high
        // bits down again.
        state_ = (state_ ^ bits ^ bits >> 32) * 0x9E3779B97F4A7C15;
        state_ ^= state_ >> 29;
    }
    void mix(const PixelRect& r) { add(r.x, r.y, r.width, r.height); }
    void mix(const Matrix& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    void mix(const Colour& c) { add(c.red, c.green, c.blue, c.alpha); }
    void mix(const ColourTransform& c) {
        add(c.redFactor, c.greenFactor, c.blueFactor, c.redOffset, c.greenOffset, c.blueOffset);
    }
    void mix(const Filter& f) { add(f.colour, f.blurX, f.blurY, f.strength, f.quality, f.distance, f.angle); }

    // From a start of 0, leading zeros would leave the state at 0, and one zero would sum up like
    // two.
    std::uint64_t state_ = 0x243F6A8885A308D3;
};

}  // namespace engine
