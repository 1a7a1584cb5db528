#pragma once

#include "game/hints/tip.h"

namespace kibbo {

/// A hero's thought bubble. It comes after its `delay`, goes by itself or at the first move, and then shows the hints
/// of its id. It is a family of its own, so hints never show or hide it.
class Thought : public Tip {
public:
    explicit Thought(std::string_view tag);

    void createMyObject() override;
    void disappearNow();

protected:
    void setEventListeners(bool on) override;
    void onCharMove() override { disappearNow(); }
    void onEdit() override;
    void setColor() override {}
    void showCool() override {}

private:
    enum class Phase { waiting, shown, done };

    void fitCaption();
    void unmirrorCaption();
    void startTimer(double seconds);
    void nextPhase();

    Ref<MovieClip> in1;  // the bubble's coming and going
    Phase phase = Phase::waiting;
    Timer timer{0, [this] { nextPhase(); }, Timer::ONCE};
};

}  // namespace kibbo
