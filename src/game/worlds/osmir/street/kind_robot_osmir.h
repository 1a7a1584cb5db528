#pragma once

#include "game/characters/character_other.h"

namespace kibbo {

/// The robot who has lost his dog. He paces up and down, rests at each turn and greets the heroes; meeting the dog
/// with his id wins the level.
class KindRobotOsmir : public CharacterOther {
public:
    explicit KindRobotOsmir(std::string_view tag);

    /// He has his dog back: he walks and rests happily.
    void setGlad();

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void showAngry(CharacterHero* hero) override;

protected:
    void statePostReaction() override;
    /// Rests first; he turns when the rest is over.
    void goAgain() override;
    void onEndAnim() override;

private:
    void wonder();
    void findDog(CharacterOther& dog);
    void drawDogInFront(bool inFront);

    bool glad_ = false;
    CharacterOther* dog_ = nullptr;  // once it is found
};

}  // namespace kibbo
