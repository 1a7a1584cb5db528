#pragma once

#include "game/mechanisms/throwing/item_throw.h"

namespace kibbo {

/// A lamp of the sushi bar. It swings on its cord until enough knocks tear it loose; then it fells any gangster
/// whom it hits hard, and a hero can pick it up and throw it.
class LampOsmir3 : public ItemThrow {
public:
    explicit LampOsmir3(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    bool hasFallen() const { return fallen_; }

private:
    void takeKnock(double speed, bool kick);
    void showDamage(bool kick);
    void tearLoose();
    void strike(PhysicsMovie& victim);

    const Ref<MovieClip> in_mc;
    Point start_;  // where it hung
    double damage_ = 0;
    bool fallen_ = false;
    std::optional<double> lastSoundMs_;
};

}  // namespace kibbo
