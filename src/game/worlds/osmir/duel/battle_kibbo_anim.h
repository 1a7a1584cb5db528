#pragma once

#include <optional>

#include "game/frame/base_animation.h"

namespace kibbo {

/// Drives a hero of the duel who guards one side with his sword.
class BattleKibboAnim : public BaseAnimation1f {
public:
    explicit BattleKibboAnim(MovieClip* kibbo);

    /// Swings the sword, and says whether a new swing has begun.
    bool showHit();
    /// Parries a strike, and says whether it counts. He stays on the defensive until his next swing.
    bool showBlock();
    void showKilled();

    const Ref<MovieClip> kibbo_mc;
    int kHits = 0;  ///< the blocks that have counted

protected:
    void onEndAnimation() override;

private:
    std::optional<double> prevHitTime;  // ms
    bool isDone = false;
};

}  // namespace kibbo
