#pragma once

#include "game/hints/tip.h"

namespace kibbo {

/// A finger that repeats a gesture over the level. "edu_hold", which teaches the throw of Mini, keeps above Slim and
/// in step with the player.
class EduFinger : public Tip {
public:
    using Tip::Tip;

    void show(bool on, bool hideOthers = true) override;

protected:
    void setEventListeners(bool on) override;
    void onCharSelected(TextEvent& event) override;

private:
    static constexpr double FOLLOW_PERIOD_MS = 1000;

    bool teachesThrow() const { return classS == "edu_hold"; }
    MovieClip& gesture();
    void returnToMyPlace();
    void followSlim();

    Timer followTimer{FOLLOW_PERIOD_MS, [this] { followSlim(); }};
};

}  // namespace kibbo
