/*
 * Scares the window cleaner off once. A switch signal, or a hero whom onEF finds near, leads to
 * showAngry, whose held animation is also the mark of his fright; onEndAnim then hides him, takes
 * away his body and changes the lift's picture.
 */
#include "game/worlds/osmir/street/ind_climber_osmir2.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/physics_lift.h"

namespace kibbo {
namespace {

constexpr double DENSITY = 100;
constexpr double FRICTION = 100;
constexpr int LOOK_PERIOD_FRAMES = 5;
constexpr double SAME_FLOOR_DY = 50;
constexpr int DESERTED_LIFT_FRAME = 2;

}  // namespace

IndClimberOsmir2::IndClimberOsmir2(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    jumpWhenIamAngry = false;
    pushMe = false;
    ownDensity = DENSITY;
    ownFriction = FRICTION;
    animParams[std::string(_ANGRY)] = PLAY_AND_HOLD;
}

void IndClimberOsmir2::createMyObject() {
    CharacterOther::createMyObject();
    lift_ = physWorld->getPairById<PhysicsLift>(this, "j2_lift");
    PhysicsMovie* bucket = physWorld->getPairById(this, "j2_bucket");
    if (lift_ && bucket) lift_->allLiftElements.push_back(bucket);
}

void IndClimberOsmir2::onEF() {
    CharacterOther::onEF();
    if (++ticks_ % LOOK_PERIOD_FRAMES != 0) return;
    for (CharacterHero* hero : getWZ()->vividi) {
        // Overlapping pictures are not enough: a hero 60 px higher or lower is ignored even if the
        // clips touch.
        if (std::abs(hero->y() - y()) < SAME_FLOOR_DY && hero->myMC->hitTestObject(myMC)) showAngry(hero);
    }
}

void IndClimberOsmir2::showAngry(CharacterHero* hero) {
    // onEF can find the same hero again five frames later; without this the animation and the
    // sound would start over.
    if (isFrightened()) return;
    CharacterOther::showAngry(hero);
    playMySound("cleaner_fright_j");
}

void IndClimberOsmir2::onEndAnim() {
    visible = false;
    removeOnlyPhysics();  // or the magnet would bump into nothing
    if (lift_) lift_->myMC->gotoAndStop(DESERTED_LIFT_FRAME);
}

bool IndClimberOsmir2::ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) {
    // Once frightened he lets characters pass through him; for other bodies the usual rule still
    // decides.
    if (isFrightened() && getChar(other)) return false;
    return jumpingCharCollide(other, otherShape, mine);
}

}  // namespace kibbo
