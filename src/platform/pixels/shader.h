#pragma once

#include <array>

#include "engine/display/drawing.h"
#include "platform/pixels/image.h"
#include "platform/pixels/lanes.h"

namespace platform {

/// Gives the colour that a fill has at each pixel.
class Shader {
public:
    /// `transform` leads from the paint's drawing to the pixels.
    Shader(const engine::Paint& paint, const engine::Matrix& transform, const engine::ColourTransform& colours);

    /// Shows an image that is as large as the target, and outlives the shader.
    explicit Shader(const Image& image) : kind_(Kind::image), image_(&image) {}

    bool isOpaque() const { return opaque_; }

    /// Whether all pixels of a row have the same colour.
    bool isLevel() const { return kind_ == Kind::plain || (kind_ == Kind::linear && back_.a == 0); }

    /// From x on.
    [[gnu::always_inline]] lanes::Pixels at(int x, int y) const {
        if (kind_ == Kind::plain) return lanes::Pixels{} + shades_[0];
        if (kind_ == Kind::image) return lanes::load(image_->at(x, y));
        const lanes::Floats column = lanes::CENTRES + float(x);
        const engine::Point start = back_.apply(engine::Point{0, y + 0.5});
        lanes::Floats offset = column * float(back_.a) + float(start.x);
        if (kind_ == Kind::radial) {
            const lanes::Floats u = offset, v = column * float(back_.b) + float(start.y);
            const lanes::Floats along = u * centreX_ + v * centreY_;
            lanes::Floats root = along * along + (u * u + v * v) * room_;
            for (int lane = 0; lane < lanes::COUNT; ++lane) root[lane] = __builtin_sqrtf(root[lane]);
            offset = (root - along) * (1 / room_);
        }
        const lanes::Floats shade = lanes::clamped(offset, 1) * float(lastShade_) + 0.5f;
        return lanes::gather(shades_.data(), __builtin_convertvector(shade, lanes::Ints));
    }

private:
    enum class Kind { plain, linear, radial, image };

    void tabulate(const engine::Paint& paint, const engine::ColourTransform& colours);

    Kind kind_ = Kind::plain;
    bool opaque_ = false;
    const Image* image_ = nullptr;

    /// From pixels to where a linear gradient runs from x = 0 to 1, and a radial one has its focus at 0 and radius 1.
    engine::Matrix back_;
    float centreX_ = 0;
    float centreY_ = 0;
    float room_ = 1;  ///< 1 less the square of the centre's distance from the focus

    int lastShade_ = 0;
    std::array<std::uint32_t, 1024> shades_;
};

}  // namespace platform
