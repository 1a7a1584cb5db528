#pragma once

#include <array>

#include "engine/display/shape.h"
#include "game/mechanisms/throwing/sling_shot.h"

namespace kibbo {

/// A slingshot that is pulled back: the further, the harder it shoots the other way.
///
/// Its clip also has the pouch `i_mc`. The two bands run from the pouch's `down_mc` and `up_mc` to the clip's own.
class RubberSlingshot : public SlingShot {
public:
    /// Seconds that the bands take to snap back.
    static constexpr double T_SHOOT_VISUAL = 0.2;

    explicit RubberSlingshot(std::string_view tag);

protected:
    void onEF() override;
    void onBeginAction() override;
    /// The shot leaves with the bands, not with the animation.
    void onEndAnim() override {}

private:
    struct Band {
        Ref<Shape> line;  // a child of the pouch's end
        Ref<DisplayObject> frameEnd;
    };

    Band tieBand(std::string_view end) const;
    /// 1 has the pouch at the pointer, 0 at rest.
    void stretch(double share);

    const Ref<MovieClip> i_mc;
    const std::array<Band, 2> bands_;
    double actionStartMs_ = 0;
};

}  // namespace kibbo
