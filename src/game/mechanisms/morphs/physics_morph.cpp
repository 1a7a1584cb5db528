/*
 * Swaps an element's picture and physics body when a switch or a touch sets it off, once or back
 * and forth. `doMorph` removes the body, announces the change and starts the animation. From there
 * two paths run on: `onTimerDeleteShapes` builds the new body, and the frame scripts end the
 * animation and announce that it has been shown. Both depend on `isDone`, which also keeps a
 * change from starting twice.
 */
#include "game/mechanisms/morphs/physics_morph.h"

#include "game/level/physics_world.h"

namespace kibbo {
namespace {

/// The clip that plays the change: `in_mc` itself, or a child when `in_mc` is only a holder.
MovieClip* animationOf(MovieClip& in_mc) {
    // A clip of three frames or more is the animation itself. A shorter one is halted and its
    // child plays; without children the result is null.
    if (in_mc.totalFrames() > 2) return &in_mc;
    in_mc.stop();
    if (MovieClip* named = in_mc.clip("anim_mc")) return named;
    return in_mc.numChildren() > 0 ? in_mc.childAt(0)->asClip() : nullptr;
}

}  // namespace

PhysicsMorph::PhysicsMorph(std::string_view tag) : PhysicsMovie(tag) {
    if (MovieClip* in_mc = myMC->clip("in_mc")) in_mc->stop();
    objInfoParams.add("reactSwitch", reactSwitch);
    objInfoParams.add("toAndFromFrame", toAndFromFrame);
}

void PhysicsMorph::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
    physWorld->addElementEvent(this, PHYSICS_MORPH_DONE, on);
    physWorld->addElementEvent(this, PHYSICS_MORPH_SHOWN, on);
}

void PhysicsMorph::contactMySwitch(bool on, PhysicsSwitcher*) {
    // A morph that goes both ways also answers to switching off, which is what brings it back.
    if (reactSwitch && (on || toAndFromFrame != 0)) doMorph();
}

void PhysicsMorph::onContactMe(PhysicsMovie*, EventAddContact&, bool) {
    if (isMorphOnContact) doMorph();
}

void PhysicsMorph::doMorph() {
    if (isDone != Phase::intact) return;
    // Set before the events go out, so that a listener which calls `doMorph` again is turned away
    // by the guard.
    isDone = Phase::morphing;
    removeOnlyPhysics();
    if (!soundCrack.empty()) playSoundHere(soundCrack);
    dispatchEvent(PHYSICS_MORPH_DONE, PhysMovieEvent(this));
    physWorld->dispatchEvent(PHYSICS_MORPH_DONE, PhysMovieEvent(this));
    appearPairTips();
    showMorphing();
}

void PhysicsMorph::showMorphing() {
    const bool back = toAndFromFrame != 0 && !firstSide;
    if (back) {
        myMC->gotoAndStop(1);
    } else {
        std::visit([this](auto frame) { myMC->gotoAndStop(frame); }, crackedFrame);
    }

    MovieClip* in_mc = myMC->clip("in_mc");
    // With `toAndFromFrame` 20, the first change plays from `inCrackedFrame` to frame 20, and the
    // next from 20 to the last frame.
    if (in_mc) in_mc->gotoAndPlay(back ? toAndFromFrame : inCrackedFrame);
    anim_mc = in_mc ? animationOf(*in_mc) : nullptr;

    if (!anim_mc) {
        // With no clip to wait for, the end is announced at once.
        dispatchEvent(PHYSICS_MORPH_SHOWN);
    } else if (toAndFromFrame != 0 && firstSide) {
        addRemFrameScript(anim_mc, toAndFromFrame, true, [this] { onFirstSideFrame(); });
    } else {
        addRemFrameScript(anim_mc, anim_mc->totalFrames(), true, [this] { onLastFrame(); });
    }
}

void PhysicsMorph::onFirstSideFrame() {
    // The way back starts on this very frame, so a script left here would end it at once.
    addRemFrameScript(anim_mc, toAndFromFrame, false);
    onLastFrame();
}

void PhysicsMorph::onLastFrame() {
    addRemFrameScript(anim_mc, anim_mc->totalFrames(), false);
    anim_mc->stop();
    dispatchEvent(PHYSICS_MORPH_SHOWN);
    // A one-way morph never becomes intact again, so `doMorph` refuses every later call.
    if (toAndFromFrame == 0) return;
    isDone = Phase::intact;
    firstSide = !firstSide;
}

void PhysicsMorph::onTimerDeleteShapes() {
    PhysicsMovie::onTimerDeleteShapes();
    // Only a running change gets a new body, and the phase moves on first, so a second call builds
    // nothing.
    if (isDone != Phase::morphing) return;
    isDone = Phase::rebuilt;
    createMyObject();
}

}  // namespace kibbo
