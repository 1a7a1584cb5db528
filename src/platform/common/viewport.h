#pragma once

#include "engine/core/geometry.h"
#include "engine/display/pixel_rect.h"

namespace platform {

/// In pixels.
struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

inline constexpr Size WEB_STAGE{650, 500};
inline constexpr Size USUAL_PHONE{960, 540};

/// The stage that a layout gets on a screen. A phone's is its screen, less what is wider or taller than the levels
/// are drawn for.
Size stageSizeFor(bool isWebLayout, Size screen);

/// Shows a stage as large as fits in the middle of a picture, with bars where the proportions differ.
struct Viewport {
    Viewport(Size stage, Size picture);

    /// From the stage's coordinates to the pixels of `area`.
    engine::Matrix view() const { return engine::Matrix::scaling(scale.x, scale.y); }

    engine::Point toStage(engine::Point inPicture) const {
        return {(inPicture.x - area.x) / scale.x, (inPicture.y - area.y) / scale.y};
    }

    /// The part of the picture that the stage fills.
    engine::PixelRect area;
    /// The two differ by the rounding of `area` alone.
    engine::Point scale;
};

}  // namespace platform
