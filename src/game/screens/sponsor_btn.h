#pragma once

#include "game/frame/base.h"

namespace kibbo {

/// The sponsor's logo, big on the menu and small elsewhere.
class SponsorBtn : public Base {
public:
    explicit SponsorBtn(bool big);

    /// Adds the small logo in the lower right corner, at height `y` before the sponsor's own offset.
    static DisplayObject* addInCorner(Container* parent, double y = 485);

protected:
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void addPrimaryLogo(bool big);
};

}  // namespace kibbo
