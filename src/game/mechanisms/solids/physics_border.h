#pragma once

#include "game/mechanisms/solids/physics_char_not_through.h"

namespace kibbo {

/// The frame around the field. Its sides only block; a hero who falls onto it dies, and anything else leaves play.
class PhysicsBorder : public PhysicsCharNotThrough {
public:
    explicit PhysicsBorder(std::string_view tag);

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void setEventListeners(bool on) override;
};

}  // namespace kibbo
