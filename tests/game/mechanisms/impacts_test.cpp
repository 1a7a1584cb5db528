/*
 * Starts one element at a chosen height, alone or above another, runs three seconds and checks
 * whether one named sound was played once or not at all.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kibbo {
namespace {

TEST(Impacts, SoundOnceForAFallAndNotForWhatLiesStill) {
    // The start height decides the row: a stone from 200 falls and is heard, one from 366 is
    // practically at rest and must stay silent. Some rows share a start and differ in the sound,
    // to show that the other sound is not played too.
    const struct {
        const char* elements;
        const char* sound;
        bool heard;
    } cases[] = {
        {"<stone y='200' x='300' myDensity='1'/>", "rock_fall_ground", true},
        {"<stone y='366' x='300' myDensity='1'/>", "rock_fall_ground", false},
        {"<stone y='200' x='300' myDensity='1'/> <stone y='367' x='300'/>", "rock_fray1", true},
        {"<stone y='200' x='300' myDensity='1'/> <box1 y='375' x='300'/>", "rock_fall_ground", false},
        {"<box1 y='200' x='300' myDensity='1'/>", "wood_box_fall", true},
        {"<box1 y='371' x='300' myDensity='1'/>", "wood_box_fall2", true},
        {"<box1 y='371' x='300' myDensity='1'/>", "wood_box_fall", false},
        {"<fruit y='200' x='300' myDensity='1' sound='hit_rock'/>", "hit_rock1", true},
        {"<fruit y='380' x='300' myDensity='1' sound='hit_rock'/>", "hit_rock1", false},
        {"<fruit y='200' x='100' myDensity='1' sound='hit_rock'/>", "hit_rock1", false},  // on Big's head
    };
    for (const auto& each : cases) {
        support::TestGame game(
            {.level =
                 std::string("<aNotThrough x='325' y='450' scaleX='9'/> <kibboBig x='100' y='379'/>") + each.elements});
        game.wait(3);
        // The count must be exactly 1, so a second sound from a bounce fails the row just as
        // silence does.
        EXPECT_EQ(game.sounds().count(each.sound), each.heard ? 1 : 0) << each.sound << " of " << each.elements;
    }
}

}  // namespace
}  // namespace kibbo
