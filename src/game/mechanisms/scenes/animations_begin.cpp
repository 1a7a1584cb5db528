/*
 * Plays the opening label as soon as the listeners are set, and when that label ends asks each
 * paired generator for its object, so that the real heroes take over from the drawn ones.
 */
#include "game/mechanisms/scenes/animations_begin.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {

AnimationsBegin::AnimationsBegin(std::string_view tag) : PhysicsMovie(tag), ani_mc(make<BaseAnimation1f>(myMC.get())) {
    ani_mc->endHandler = [this] { onEndAnims(); };
    ani_mc->staticFrame = "static";
}

void AnimationsBegin::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    if (on) ani_mc->showAnimation(BEGIN, false);
    addRemFrameTick(&AnimationsBegin::onEF, on);
}

void AnimationsBegin::onEndAnims() {
    // The handler can run for other labels too, and only "begin" may bring in heroes.
    if (ani_mc->anim() != BEGIN) return;
    for (PhysicsMovie* partner : physWorld->getPairsById(this)) {
        auto* generator = dynamic_cast<Generator*>(partner);
        if (!generator) continue;
        if (auto* hero = dynamic_cast<CharacterHero*>(generator->generateNow())) hero->lateInit();
    }
}

}  // namespace kibbo
