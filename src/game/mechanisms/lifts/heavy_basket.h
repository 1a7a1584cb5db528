#pragma once

#include <optional>

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/lifts/physics_lift.h"

namespace kibbo {

/// A basket on a motor that holds it where it hangs, up to a load: under more it sinks, braked. What is thrown into it
/// stays there.
class HeavyBasket : public PhysicsLift {
public:
    explicit HeavyBasket(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void onEF() override;

private:
    void creak();

    std::optional<double> previousY_;
    SoundHandle sinking_;
    bool hasThudded_ = false;  // in this fall
};

}  // namespace kibbo
