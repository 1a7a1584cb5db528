#pragma once

#include "game/characters/character_other.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

class Tip;

/// A figure on a ledge who waits for his fruit, the "fruit" with his id. Once it falls fast, he jumps down after it,
/// walks up to it and eats it, and his hint, the "tip" with his id, shows.
class CharToFruit : public CharacterOther {
public:
    static constexpr std::string_view _JUMP_OFF = "jumpOff";

    explicit CharToFruit(std::string_view tag);

    void createMyObject() override;

protected:
    void onEF() override;
    void onEndAnim() override;
    /// In place of the base's: no patrol, shot or catch of its own; his steps last as long as his walk.
    void statePostReaction() override;

private:
    void jumpOff();
    void walkToFruit();
    void eat();

    PhysicsMovie* myFruit = nullptr;
    Tip* myDeathTip = nullptr;
    bool started_ = false;
    SoundHandle steps_;
};

}  // namespace kibbo
