#pragma once

#include "game/frame/base.h"

namespace kibbo {

/// The sponsor's logo, big on the menu and small elsewhere.
class SponsorBtn : public Base {
public:
    explicit SponsorBtn(bool big);

protected:
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void addPrimaryLogo(bool big);
};

}  // namespace kibbo
