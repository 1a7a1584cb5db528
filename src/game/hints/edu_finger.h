#pragma once

#include "game/hints/tip.h"

namespace kibbo {

/// A finger that repeats a gesture over the level. "edu_hold", which teaches the throw of Mini, keeps above Slim and
/// in step with the player. A finger placed on a button of a console's panel (where the button lies in the web layout)
/// keeps to that button on a phone, where the panel is larger, and is seen only while the panel is open: a finger on a
/// closed panel would tap the empty sky.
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
    void findPanel();
    void followPanel();

    Timer followTimer{FOLLOW_PERIOD_MS, [this] { followSlim(); }};
    const DisplayObject* panel_ = nullptr;  // the console's panel that it teaches
    bool lookedForPanel_ = false;
};

}  // namespace kibbo
