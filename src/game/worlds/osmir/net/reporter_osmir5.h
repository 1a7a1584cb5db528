#pragma once

#include "game/characters/character_other.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

class CharacterHero;

/// The reporter of the village square. He strolls after the nearest hero, and talks whenever he stands.
class ReporterOsmir5 : public CharacterOther {
public:
    explicit ReporterOsmir5(std::string_view tag);

protected:
    void setEventListeners(bool on) override;
    void statePostReaction() override;
    void onCome() override { faceHero(); }

private:
    void follow();
    void faceHero();
    void talk(bool on);

    static constexpr double FOLLOW_PERIOD_MS = 2000;

    Timer followTimer_{FOLLOW_PERIOD_MS, [this] { follow(); }};
    CharacterHero* nearest_ = nullptr;
    SoundHandle talkLoop_;
};

}  // namespace kibbo
