#pragma once

#include "game/frame/water_bulbs_sound.h"
#include "game/mechanisms/hazards/physics_dont_touch.h"

namespace kibbo {

/// Deep water. A hero who falls in is out of the game, boats rest on it, and plain bodies pass through.
class PhysicsWater2 : public PhysicsDontTouch {
public:
    explicit PhysicsWater2(std::string_view tag);

    void createMyObject() override;
    void onContactChar(PhysicsMovie* character, EventAddContact& contact, bool isAdd) override;

    bool isBulbsSnd = true;  ///< it bubbles audibly

protected:
    void setEventListeners(bool on) override;
    void onTimerDeleteShapes() override;

private:
    void watchStone();

    PhysicsMovie* stone = nullptr;  // the level's boulder, until it has splashed
    Ref<WaterBulbsSound> bubbles_;
};

}  // namespace kibbo
