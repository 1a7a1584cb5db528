#pragma once

#include "game/characters/character_other.h"

namespace kibbo {

class PhysicsMorph;

/// The bear who sleeps before the way out of the gorge. He growls at a hero who has no fish for him; once he is fed,
/// the rock's animation takes his place.
class BearOsmir7 : public CharacterOther {
public:
    explicit BearOsmir7(std::string_view tag);

    void createMyObject() override;
    void showAngry(CharacterHero* hero) override;

protected:
    void setEventListeners(bool on) override;
    void statePostReaction() override;
    void onEndAnim() override;

private:
    void feed(CharacterHero& hero);
    void snore(bool on);

    PhysicsMorph* rock_ = nullptr;
    SoundHandle snoring_;
};

}  // namespace kibbo
