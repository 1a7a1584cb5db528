/*
 * Lists which tags make plain blocks, grounds and scenery, with their settings, and lets a ground
 * group mark its members. The group does its marking when its own body is made, by going through
 * the world's elements and writing its unique id into those it covers.
 */
#include "game/level/support_elements.h"

#include "game/level/physics_world.h"

namespace kibbo {

PhysicsGroundsGroup::PhysicsGroundsGroup(std::string_view tag) : PhysicsMovie(tag) {
    objInfoParams.add("together", together);
    objInfoParams.add("hang", hang);
    objInfoParams.add("restitute", restitute);
}

void PhysicsGroundsGroup::createMyObject() {
    PhysicsMovie::createMyObject();
    together = true;
    for (PhysicsMovie* element : physWorld->physObjs) {
        // Density 0 marks a static element, and others are passed over even when they overlap the
        // area.
        if (element == this || element->myDensity != 0 || !element->hitTestObject(this)) continue;
        // Where two groups overlap, the one built later keeps the element, as its id replaces the
        // first.
        element->myGroundGroup = uniqueId();
        // An explicit 0 also overrides the 0.2 that addShape would use in part 1 for an unset
        // value.
        if (!restitute) element->myRestitution = 0;
    }
}

TagTable supportTags() {
    return {
        row<PhysicsMovie>({"aBlock", "aBlockR", "stairs"}, HIDDEN),
        row<PhysicsMovie>({"aBlockNotJump"}, [](PhysicsMovie& block) { block.setClassGeneral<Base>(); }),
        row<PhysicsMovie>({"char_rect"}, [](PhysicsMovie& box) { box.myAddMeInXml = false; }),
        row<PhysicsMovie>({"groundFon1"},
                          [](PhysicsMovie& ground) {
                              ground.hideInReality();
                              ground.jumpingThrough = false;
                          }),
        row<PhysicsMovie>({"stone1_black5", "stone1_m5"},
                          [](PhysicsMovie& stone) {
                              stone.isContactSwitches = true;
                              stone.jumpingThrough = false;
                          }),
        row<PhysicsGroundsGroup>({"groupGround"}, HIDDEN),
        row<PhysicsMovieDecor>({"railing_n3",     "m_br4_palm",     "m_br4_bush",     "decorations3",  "decorations4",
                                "decorations5",   "f2_foreground",  "f3_foreground",  "f4_foreground", "f5_foreground",
                                "f6_foreground",  "f7_foreground",  "f8_foreground",  "f9_foreground", "f10_foreground",
                                "f12_foreground", "f13_foreground", "f14_foreground", "f5_roof",       "f7_darkness",
                                "f9_tree",        "f10_white_wall"}),
        row<BitmapMoviesCache>({"br11_cache", "m_br11_cache"}),
    };
}

}  // namespace kibbo
