#pragma once

#include <string>

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

class CharacterHero;

/// A pickup: an item that a hero takes by touching it. Its tag is its name in the level's inventory.
class SpecialAction : public PhysicsMovie {
public:
    explicit SpecialAction(std::string_view tag);

    void createMyObject() override;
    /// Reveals one that began hidden.
    virtual void show();

    bool vis = true;  ///< off: hidden, and not to be taken
    /// A hero must cover the clip's `hit_point_mc`, or else its origin; off: any overlap of their bounds will do.
    bool checkHitPoint = false;
    std::string sndVis;  ///< loops while the item waits
    bool beenTaken = false;

protected:
    void setEventListeners(bool on) override;

    /// Starts or stops `sndVis`.
    virtual void playMySound(bool on);
    /// Gives the item to the first hero who touches it and may have it.
    virtual void onEF();
    virtual void afterTook() { removeMe(); }
    /// Whether the hero who touches it takes it.
    virtual bool whenTook(CharacterHero* hero);

private:
    bool isTouchedBy(const CharacterHero& hero) const;

    SoundHandle loop_;
};

}  // namespace kibbo
