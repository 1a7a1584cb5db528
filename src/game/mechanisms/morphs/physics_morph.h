#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "game/level/physics_movie.h"

namespace kibbo {

/// An element that changes its shape: once, or there and back. It gives up its body, plays the change and gets a new
/// body from the shapes of the frame that its clip then shows, so `createMyObject` runs again at every change.
///
/// The frame `crackedFrame` holds a child `in_mc`: the change itself or, when that has at most two frames, the parent
/// of it. For the way back, frame 1 holds one too.
class PhysicsMorph : public PhysicsMovie {
public:
    /// The change has begun. Dispatched on the element (and relayed to the level's scripts), then on the world.
    static constexpr EventType<PhysMovieEvent> PHYSICS_MORPH_DONE{"physicsMorphDone"};
    /// Its animation has ended. Dispatched on the element, and relayed to the level's scripts.
    static constexpr EventType<> PHYSICS_MORPH_SHOWN{"physicsMorphShown"};

    enum class Phase { intact, morphing, rebuilt };

    explicit PhysicsMorph(std::string_view tag);

    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    /// Does nothing unless it is intact.
    virtual void doMorph();

    Phase isDone = Phase::intact;           ///< one that changes both ways is intact again after each animation
    std::string soundCrack = "wood_crack";  ///< empty: none
    std::variant<int, std::string_view> crackedFrame = 2;  ///< a number or a label
    int inCrackedFrame = 2;                                ///< where `in_mc` starts
    bool isMorphOnContact = true;
    bool reactSwitch = true;  ///< attribute
    int toAndFromFrame = 0;   ///< attribute: where the way there ends and the way back begins; 0: no way back
    bool firstSide = true;    ///< the next change is the way there

protected:
    void setEventListeners(bool on) override;
    void onTimerDeleteShapes() override;

    /// Shows the new frame and starts the animation.
    virtual void showMorphing();
    virtual void onFirstSideFrame();
    virtual void onLastFrame();

    Ref<MovieClip> anim_mc;  ///< the animation of the latest change
};

}  // namespace kibbo
