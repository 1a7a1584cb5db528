#pragma once

#include <map>

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

class Character;

/// A belt or escalator that carries whatever lies on it along its own axis, and lets through what comes from below.
/// A switch starts or reverses it. Its clip has the labels "up", "down" and "stand".
class PhysicsConveyour : public PhysicsMovie {
public:
    explicit PhysicsConveyour(std::string_view tag);

    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    bool ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    /// 1 forward, -1 backward, 0 standing.
    int Move() const { return move_; }
    virtual void setMove(int direction);

    double speed = 3;         ///< metres a second; forward is to the right when it and `scaleX` are positive
    bool start = true;        ///< it runs from the beginning
    bool useTempBits = true;  ///< riders pass through all but belts and borders
    double snd = 1;           ///< the volume of its motor

protected:
    void setEventListeners(bool on) override;

    bool isOnMe(const PhysicsMovie* element) const { return itemsOnMe.count(element->uniqueId()) > 0; }
    /// Metres a second that a character's own walking adds.
    virtual double getCharVelocity(const Character& character) const;
    virtual void onEF();
    virtual void moveCharOnMe(Character& character, double beltSpeed, Point axis);

    std::map<int, PhysicsMovie*> itemsOnMe;  ///< by `uniqueId`

private:
    static constexpr double REFILTER_MS = 250;

    void takeOn(PhysicsMovie& rider);
    void letOff(PhysicsMovie& rider);
    static void changeBitsSoon(PhysicsMovie& rider, bool riding);

    /// Each rider's one pending change of bits, by `uniqueId`; shared so that it can step from belt to belt.
    static inline PerRun<std::map<int, CallId>> timeouts;

    int move_ = 0;
    SoundHandle motor_;
    // The filter is asked only once for a pair, but here the answer changes as bodies move.
    Timer refilterTimer_{REFILTER_MS, [this] { setAllMyBits(true); }};
};

}  // namespace kibbo
