#pragma once

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

class CharacterHero;

/// A water jet. While it is on it carries every hero in its column up and to the side. No press switches it.
class Fountain : public PhysicsSwitcher {
public:
    explicit Fountain(std::string_view tag);

    void mouseDown() override { nothingMouseDown(); }

    double px = 0.15;     ///< attribute: the sideways part of the throw
    double max_dy = 230;  ///< the jet's height above the origin, in pixels

protected:
    void onEnterFrameContact() override;

private:
    void carry(CharacterHero& hero) const;

    SoundHandle loop_;
};

}  // namespace kibbo
