#pragma once

#include "game/characters/collecting_char.h"

namespace kibbo {

/// The old master of the temple yard. He sleeps on his pillow until the heroes come near, and then has them fetch his
/// five pieces of equipment. The first makes him leap for joy, which frees the pillow for bouncing.
class SamuraiOsmir13 : public CollectingChar {
public:
    /// Loops wherever the heroes are to go next: at each piece, and then at the exit.
    static constexpr std::string_view ITEM_SOUND = "uniform_loop_j";

    explicit SamuraiOsmir13(std::string_view tag);

    void showAngry(CharacterHero* hero) override;
    void die(PhysicsMovie* killer, const std::string& sound = {}) override;

protected:
    void onEndAnim() override;
    void showExitSoon() override;
};

}  // namespace kibbo
