#pragma once

#include "game/frame/base_animation.h"
#include "game/mechanisms/throwing/item_throw.h"

namespace kibbo {

/// A throwable that stays where it is and shoots a new projectile for every aim.
///
/// Its clip has a label for each state, and on all of them `base_mc` (the picture that glows, with the touch zone
/// `hit_mc` inside) and the hints `tip_click_mc` and `tip_target_mc`. The shot leaves when "action" has played.
class SlingShot : public ItemThrow {
public:
    explicit SlingShot(std::string_view tag);

    void setTargetState(std::string_view next) override;
    void setThrowArrow(ThrowArrow* arrow) override;

    bool vis_tips = false;                 ///< the two hints show
    std::string shoot_mc = "small_stone";  ///< the projectile's tag
    double shootScale = 1;

protected:
    void setEventListeners(bool on) override;
    void onMOverOutSet(MouseEvent& event) override;
    void setFilters(std::vector<Filter> list) override;
    void onAction() override;

    virtual void onEndAnim();
    /// Lets the projectile fly.
    virtual void showRealStone();
    virtual void setReady() { setTargetState(STATE_READY); }
    /// The next projectile: a tag, which attributes may follow as in a level.
    virtual std::string getShootMc() { return shoot_mc; }
    /// Makes the projectile, hidden and asleep.
    virtual void addStone();
    virtual void onBeginAction() {}

    PhysicsMovie* stone_mc = nullptr;

private:
    void ensureShooter();
    void showHintFor(std::string_view state);

    const Ref<BaseAnimation1f> animation_;
    const Ref<MovieClip> base_mc;
    const Ref<DisplayObject> tip_click_mc;
    const Ref<DisplayObject> tip_target_mc;
};

}  // namespace kibbo
