#pragma once

#include "game/frame/base_animation.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// An opening scene. It plays its clip's "begin" once, has its partner generators put the real heroes in place of the
/// drawn ones, and then loops "static".
class AnimationsBegin : public PhysicsMovie {
public:
    explicit AnimationsBegin(std::string_view tag);

    const Ref<BaseAnimation1f> ani_mc;

protected:
    static constexpr std::string_view BEGIN = "begin";

    void setEventListeners(bool on) override;

    virtual void onEF() {}
    /// A label has played to its end; "static" is not shown yet.
    virtual void onEndAnims();
};

}  // namespace kibbo
