#pragma once

#include "game/worlds/osmir/port/barrel_osmir8.h"

namespace kibbo {

/// Its dolphin plays ball with the smallest hero, whose own clip shows the game.
class DolphinBarrelOsmir8 : public BarrelOsmir8 {
public:
    using BarrelOsmir8::BarrelOsmir8;

    void addCheckWith(PhysicsMovie* element) override;

protected:
    void changeSwitcherState() override;
    void onEnterFrameContact() override;

private:
    void jumpDolphin();

    CharacterHero* vividImall = nullptr;
};

}  // namespace kibbo
