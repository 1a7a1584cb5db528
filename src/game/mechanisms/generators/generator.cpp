/*
 * Makes elements from a text spec and puts them into the running level. A switch signal goes
 * through timerAppear and an automatic generator through timerAuto; both end in generateNow, which
 * checks the limit, removes the element named by delId, builds the new one and launches it. kNow
 * counts the generations against max, and stateGen lets a held switch count once.
 */
#include "game/mechanisms/generators/generator.h"

#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/generators/generator_spec.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

/// An automatic generator without a period, or with one shorter than a frame, would flood the level.
constexpr double SHORTEST_PERIOD_MS = 1000.0 / 24;
constexpr double USUAL_PERIOD_MS = 1000;

}  // namespace

PhysicsMovie* Generator::generateMc(PhysicsWorld* world, std::string_view spec, double x, double y, double scaleX,
                                    double scaleY) {
    std::optional<ElementRecord> record = GeneratorSpec::parse(spec).record;
    if (!record) return nullptr;
    record->set("x", MyFunc::numberText(x));
    record->set("y", MyFunc::numberText(y));
    // Any mention of the name in the spec is enough to keep the caller's scale out.
    if (spec.find("scaleX") == spec.npos) record->set("scaleX", MyFunc::numberText(scaleX));
    if (spec.find("scaleY") == spec.npos) record->set("scaleY", MyFunc::numberText(scaleY));

    PhysicsMovie* made = world->addPhysMovie(*record, true);
    made->myAddMeInXml = false;
    return made;
}

Generator::Generator(std::string_view tag) : PhysicsMovie(tag) {
    visible = false;
    objInfoParams.add("generates", generates);
    objInfoParams.add("delay", delay);
    objInfoParams.add("speedX", speedX);
    objInfoParams.add("speedY", speedY);
    objInfoParams.add("delId", delId);
    objInfoParams.add("max", max);
    objInfoParams.add("auto", isAuto);
    objInfoParams.add("snd", snd);
}

void Generator::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    // Turning on starts nothing here: timerAuto is started in createMyObject, once it is known
    // whether the generator is automatic. Turning off has to stop both timers.
    if (on) return;
    timerAppear.stop();
    timerAuto.stop();
    setRepeatingTimer(timerAuto, false);
}

void Generator::createMyObject() {
    PhysicsMovie::createMyObject();
    if (!isAuto) return;
    // A delay of 0.5 gives 500 ms. One of 0.02 would give 20 ms, less than a frame of about 42, so
    // the usual second is taken instead.
    timerAuto.setDelay(delay * 1000 >= SHORTEST_PERIOD_MS ? delay * 1000 : USUAL_PERIOD_MS);
    timerAuto.start();
    setRepeatingTimer(timerAuto, true);
}

void Generator::makeEditable() {
    visible = true;
    PhysicsMovie::makeEditable();
}

void Generator::contactMySwitch(bool on, PhysicsSwitcher*) {
    if (!on) {
        // Off arms the generator again but does not call off a generation that is already waiting.
        stateGen = true;
    } else if (stateGen && !isAuto && !timerAppear.running()) {
        stateGen = false;
        timerAppear.setDelay(std::max(0.0, delay * 1000));
        timerAppear.start();
    }
}

PhysicsMovie* Generator::generateNow() {
    if (max != 0 && kNow >= max) return nullptr;
    // Counted before anything is built, so a generation that just plays a sound or removes an
    // element uses up the limit too.
    ++kNow;
    if (!isNone(snd)) playSoundHere(snd);
    if (delId != 0) removeOther();
    if (isNone(generates)) return nullptr;

    PhysicsMovie* made = generateMc(physWorld, generates, x(), y(), scaleX(), scaleY());
    if (made) launch(*made);
    return made;
}

void Generator::removeOther() {
    PhysicsMovie* other = physWorld->getById(delId);
    if (!other) return;
    other->removeOnlyPhysics();
    other->visible = false;
}

void Generator::launch(PhysicsMovie& made) {
    // With both speeds 0 the element is not thrown at all.
    if (speedX != 0 || speedY != 0) made.throwMe(speedX, speedY, 1);
    // Heroes register only with the switches that the level began with.
    if (auto* switcher = dynamic_cast<PhysicsSwitcher*>(&made)) {
        for (CharacterHero* hero : getWZ()->vividi) switcher->addCheckWith(hero);
    }
    // The two trade places in the drawing order, so the new element is drawn at the depth that the
    // generator had.
    physWorld->objectsMc->swapChildren(&made, this);
}

}  // namespace kibbo
