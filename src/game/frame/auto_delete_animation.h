#pragma once

#include "game/frame/base_animation.h"

namespace kibbo {

/// A one-shot effect (a splash, a puff, a touch mark). It goes at the end of its animation or when its time is up.
class AutoDeleteAnimation : public BaseAnimation1f {
public:
    /// A label that is given starts at once.
    explicit AutoDeleteAnimation(std::string_view clipClass, std::string_view label = {});

    double timeForTimer = 2000;  ///< ms from its first addition to the stage
    bool isAutoDel = true;       ///< false: it only hides itself

protected:
    void setEventListeners(bool on) override;
    void onEndAnimation() override;

private:
    Timer timer{0, [this] { onEndAnimation(); }, Timer::ONCE};
};

}  // namespace kibbo
