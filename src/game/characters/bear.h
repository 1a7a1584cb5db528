#pragma once

#include "game/characters/character_other.h"

namespace kibbo {

/// A bear that eats what kills it: the fruit that it dies of vanishes into it with a munch.
class Bear : public CharacterOther {
public:
    explicit Bear(std::string_view tag) : CharacterOther(tag) { setClassGeneral<CharacterOther>(); }

protected:
    void statePostReaction() override;
};

}  // namespace kibbo
