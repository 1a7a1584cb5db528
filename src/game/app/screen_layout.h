#pragma once

namespace kibbo {

/// How the 650 x 500 design space lies on the screen: it fills the width, and what does not fit is above the top edge.
struct ScreenLayout {
    static ScreenLayout of(double width, double height, bool isWebLayout);

    double sw = 650;  ///< the screen's long side, in stage pixels
    double sh = 500;  ///< its short side
    double ratio = 1.3;
    double globalK = 1;     ///< stage pixels in a design pixel
    double up = 0;          ///< half the design height that does not fit; negative on a screen with height to spare
    double scaleLevel = 1;  ///< the further zoom of levels and backgrounds in the phone layout
};

}  // namespace kibbo
