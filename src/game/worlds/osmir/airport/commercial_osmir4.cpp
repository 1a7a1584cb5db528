/*
 * Plays commercial_j when the inner clip reaches frame 104, 210 or 325; the loop that adds these
 * scripts also removes them when the listeners go off.
 */
#include "game/worlds/osmir/airport/commercial_osmir4.h"

#include <array>

namespace kibbo {
namespace {

constexpr std::array PICTURE_CHANGES{104, 210, 325};

}  // namespace

CommercialOsmir4::CommercialOsmir4(std::string_view tag) : PhysicsMovie(tag) {
    setClassGeneral<PhysicsMovie>();
}

void CommercialOsmir4::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    for (const int frame : PICTURE_CHANGES)
        addRemFrameScript(myMC->clip("in_mc"), frame, on, [this] { playSoundHere("commercial_j"); });
}

}  // namespace kibbo
