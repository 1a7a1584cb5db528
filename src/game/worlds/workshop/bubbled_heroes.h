#pragma once

#include "game/mechanisms/scenes/plimm_style_clicker.h"

namespace kibbo {

/// The heroes doze in soap bubbles, each named for its hero's tag. A click pops one, and its hero drops out.
class BubbledHeroes : public PlimmStyleClicker {
public:
    using PlimmStyleClicker::PlimmStyleClicker;

    void createMyObject() override;

protected:
    Point getPointFor(std::string_view tag) const override { return position() + myMC->child(tag)->position(); }
    void onClick(DisplayObject& clicker) override;
};

}  // namespace kibbo
