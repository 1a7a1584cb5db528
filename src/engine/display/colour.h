#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) opacity; every channel runs from 0 to 1.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t value, double alpha = 1) {
        return {float(value >> 16 & 0xFF) / 255, float(value >> 8 & 0xFF) / 255, float(value & 0xFF) / 255,
                float(alpha)};
    }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

/// Changes each colour channel to channel x factor + offset (offsets from -1 to 1). Opacity is an object's `alpha`.
struct ColourTransform {
    float redFactor = 1;
    float greenFactor = 1;
    float blueFactor = 1;
    float redOffset = 0;
    float greenOffset = 0;
    float blueOffset = 0;

    /// Mixes `amount` (0 to 1) of one colour into every pixel.
    static constexpr ColourTransform tint(Colour colour, float amount = 1) {
        const float rest = 1 - amount;
        return {rest, rest, rest, colour.red * amount, colour.green * amount, colour.blue * amount};
    }

    constexpr Colour apply(Colour colour) const {
        return {std::clamp(colour.red * redFactor + redOffset, 0.0f, 1.0f),
                std::clamp(colour.green * greenFactor + greenOffset, 0.0f, 1.0f),
                std::clamp(colour.blue * blueFactor + blueOffset, 0.0f, 1.0f), colour.alpha};
    }

    /// The transform that applies `inner` first and `outer` after it.
    friend constexpr ColourTransform operator*(const ColourTransform& outer, const ColourTransform& inner) {
        return {outer.redFactor * inner.redFactor,
                outer.greenFactor * inner.greenFactor,
                outer.blueFactor * inner.blueFactor,
                outer.redFactor * inner.redOffset + outer.redOffset,
                outer.greenFactor * inner.greenOffset + outer.greenOffset,
                outer.blueFactor * inner.blueOffset + outer.blueOffset};
    }
    friend constexpr bool operator==(const ColourTransform&, const ColourTransform&) = default;
};

/// A blurred silhouette in one colour, drawn behind its object: a glow, or with a distance a drop shadow.
/// Blur and distance are in stage pixels, whatever the object's scale. A filter never changes bounds.
struct Filter {
    Colour colour;
    double blurX = 6;  ///< the width of the blur's box
    double blurY = 6;
    double strength = 2;  ///< multiplies the blurred opacity
    int quality = 1;      ///< passes of the box blur
    double distance = 0;
    double angle = 45;  ///< degrees clockwise from the right

    static constexpr Filter glow(std::uint32_t rgb, double alpha, double blur, double strength, int quality = 1) {
        return {Colour::rgb(rgb, alpha), blur, blur, strength, quality};
    }
    static constexpr Filter dropShadow(double distance, double angle, std::uint32_t rgb, double alpha, double blur,
                                       double strength, int quality = 1) {
        return {Colour::rgb(rgb, alpha), blur, blur, strength, quality, distance, angle};
    }

    friend constexpr bool operator==(const Filter&, const Filter&) = default;
};

}  // namespace engine
