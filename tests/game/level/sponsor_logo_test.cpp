#include <gtest/gtest.h>

#include "game/screens/sponsor_btn.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

constexpr double TOP_Y = 20;
constexpr double CORNER_Y = 485;

class SponsorLogo : public testing::Test, public AppRig {
protected:
    /// The logo's height in the first puzzle or comic of a part on that background.
    double logoY(int part, int backFrame, bool comic) {
        options.partNo = part;
        options.entry = 2;
        options.levelXml[2] = "<world backFrame='" + std::to_string(backFrame) + "' title='empty'" +
                              (comic ? " comix='true'" : "") + "/>";
        start();
        wait(1000);
        const DisplayObject* logo = findLogo(&stage());
        return logo ? logo->y() : -1;
    }

    static const DisplayObject* findLogo(const DisplayObject* root) {
        if (dynamic_cast<const SponsorBtn*>(root)) return root;
        if (!root->asContainer()) return nullptr;
        for (const DisplayObject* child : root->asContainer()->children()) {
            if (const DisplayObject* found = findLogo(child)) return found;
        }
        return nullptr;
    }
};

/// The logo leaves the lower right corner for the top where a level's ground would hide it: always on a handful of
/// backgrounds, and where the sponsor or the part asks for it, but never on background 11, whose top is busy.
TEST_F(SponsorLogo, GoesToTheTopWhereTheGroundIsBusyButNeverOnBackgroundEleven) {
    struct Case {
        bool alwaysDown;
        int part, backFrame;
        bool comic, top;
    };
    for (const Case& c :
         {Case{false, 1, 13, false, true}, Case{false, 1, 13, true, true}, Case{false, 1, 9, false, false},
          Case{false, 1, 11, false, false}, Case{true, 1, 9, false, true}, Case{true, 1, 9, true, false},
          Case{true, 1, 11, false, false}, Case{false, 3, 11, false, false}, Case{false, 3, 9, false, true},
          Case{false, 2, 26, false, true}, Case{false, 2, 26, true, true}, Case{false, 2, 27, false, false},
          Case{false, 2, 28, false, true}, Case{false, 2, 37, false, true}, Case{false, 2, 37, true, true}}) {
        options.settings.siteBranding->logoAlwaysDown = c.alwaysDown;
        const double downDy = options.settings.siteBranding->logoDownDy;
        const double upDy = options.settings.siteBranding->logoUpDY;
        EXPECT_EQ(logoY(c.part, c.backFrame, c.comic), c.top ? TOP_Y + upDy : CORNER_Y + downDy)
            << "part " << c.part << ", background " << c.backFrame << (c.comic ? ", a comic" : "")
            << (c.alwaysDown ? ", asked for" : "");
    }
}

}  // namespace
}  // namespace kibbo
