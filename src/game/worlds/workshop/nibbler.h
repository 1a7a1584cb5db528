#pragma once

#include "game/characters/collecting_char.h"

namespace kibbo {

/// A glutton who naps in the road. Once woken he wants one snack after another, and makes way after the last.
class Nibbler : public CollectingChar {
public:
    explicit Nibbler(std::string_view tag);

protected:
    void onEndAnim() override;
};

}  // namespace kibbo
