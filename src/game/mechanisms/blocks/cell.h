#pragma once

#include "game/mechanisms/blocks/wood_block.h"

namespace kibbo {

/// A wooden cage that bursts when it falls on its floor, the "groundFon1" with its id. That jolts the heroes and
/// brings out the hints with its id. Frame 2 of its clip is the wreck.
class Cell : public WoodBlock {
public:
    explicit Cell(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

private:
    void showTips(bool on);

    std::vector<PhysicsMovie*> tips;
    PhysicsMovie* floor_mc = nullptr;
};

}  // namespace kibbo
