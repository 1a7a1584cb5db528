#pragma once

#include "engine/time/timer.h"
#include "game/characters/character_other.h"

namespace kibbo {

/// A plant that bites every five seconds, and eats a hero who touches it. Its stone-eating kind bites twice.
class EatingPlant : public CharacterOther {
public:
    static constexpr double BITE_EVERY_MS = 5000;

    explicit EatingPlant(std::string_view tag);

    /// The animation of the label now shown.
    MovieClip* innerMc() const { return ani_mc->get_inner_mc(); }

protected:
    void setEventListeners(bool on) override;
    void statePostReaction() override;

private:
    bool isIdle(std::string_view state) const { return state == _STAND || state == _GO; }
    void bite();

    Timer biteTimer_;
    Ref<MovieClip> waiting_mc;  // the animation that stops at its first frame between bites
};

}  // namespace kibbo
