/*
 * Starts three loops of footsteps at frame 50 of the opening clip and stops them when the
 * animations end.
 */
#include "game/worlds/osmir/port/vividi_begin_osmir8.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr int FIRST_STEP_FRAME = 50;
constexpr double STEPS_X = 50;
constexpr std::array STEPS{"kibb_step1_loop", "kibb_step2_loop", "kibb_step3_loop"};

}  // namespace

void VividiBeginOsmir8::onEF() {
    if (ani_mc->anim() == BEGIN && ani_mc->get_inner_mc()->currentFrame() == FIRST_STEP_FRAME) playSteps(true);
}

void VividiBeginOsmir8::onEndAnims() {
    AnimationsBegin::onEndAnims();
    playSteps(false);
}

void VividiBeginOsmir8::playSteps(bool on) {
    // Each slot keeps the handle of its own loop, so STEPS needs a name for every slot.
    for (std::size_t i = 0; i < sounds.size(); ++i)
        sounds[i] = Game::iAm->playStopLoop(on, sounds[i], STEPS[i], STEPS_X);
}

}  // namespace kibbo
