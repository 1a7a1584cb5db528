#pragma once

#include <set>
#include <string>

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/morphs/physics_morph.h"

namespace kibbo {

/// A tree by a waterfall, which topples only when all three heroes touch it at once.
class TreeFalling : public PhysicsMorph {
public:
    explicit TreeFalling(std::string_view tag);

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void setEventListeners(bool on) override;

private:
    std::set<std::string> touching;  // the heroes' tags
    SoundHandle loop_;
};

}  // namespace kibbo
