#pragma once

#include "game/characters/character_other.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

/// A pirate who snores where he sits, until a hero blunders into him: then he wakes, turns to the hero and holds him.
class Pirat2 : public CharacterOther {
public:
    explicit Pirat2(std::string_view tag) : CharacterOther(tag) { setClassGeneral<CharacterOther>(); }

    void createMyObject() override;
    void afterCatch(CharacterHero* hero) override;

protected:
    void setEventListeners(bool on) override;

private:
    SoundHandle snore_;
};

}  // namespace kibbo
