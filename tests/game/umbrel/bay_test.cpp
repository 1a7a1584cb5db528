#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "game/characters/angry_dog.h"
#include "game/characters/character_other.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

constexpr const char* OCTOPUS_AND_DOG = R"(<octopus2 x="300" y="414"/>
                                           <angry_dog x="300" y="418" jump1Up="0" collideChars="0"/>)";

/// Big beside the way out, on the given background, with whatever else is there (the octopus in the water and the dog
/// on the same floor).
std::string bayWith(int backFrame, const std::string& others = OCTOPUS_AND_DOG) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="bay">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                )" +
           others + R"(
                <exit x="560" y="430"/>
                <kibboBig x="440" y="410"/>
              </world>)";
}

// In the bay (background 30) reaching the way out raises the octopus with its quake, shakes the ground until the
// level is left, makes the dog leap aside to the left, and ends the level 55 frames of 24 a second later, with
// nobody cheering. The same place on another background is an ordinary way out: the heroes cheer and nothing rises.
TEST(Bay, TheOctopusRisesAtTheWayOutAndTheNightEndsOnItsRise) {
    for (const int backFrame : {30, 29}) {
        support::TestGame game({.part = 2, .entry = 15, .level = bayWith(backFrame)});
        const bool bay = backFrame == 30;
        auto& dog = game.get<AngryDog>("angry_dog");
        game.play("until idle \n click 560 410 \n until won within 6");
        const double dogAtExit = dog.x();

        std::set<std::pair<double, double>> levelPlaces;
        constexpr int SAMPLES = 6;
        constexpr double SAMPLE_GAP = 0.05;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            game.wait(SAMPLE_GAP);
            levelPlaces.insert({WorkZone::iAm->x(), WorkZone::iAm->y()});
        }
        EXPECT_EQ(levelPlaces.size() > 3, bay) << backFrame << ": the ground shakes";
        EXPECT_EQ(game.holds("octopus2.frame > 1"), bay) << backFrame;
        EXPECT_EQ(game.sounds().count("earthquake_sound"), bay ? 1 : 0) << backFrame;
        EXPECT_EQ(dog.x() < dogAtExit - 5 && dog.scaleX() < 0, bay) << backFrame << ": the dog leaps aside";
        int cheers = 0;
        for (const char* cheer : {"kibb_win1", "kibb_win2", "kibb_win3"}) cheers += game.sounds().count(cheer);
        EXPECT_EQ(cheers > 0, !bay) << backFrame << ": and only an ordinary way out is cheered";

        if (!bay) continue;
        game.wait(55.0 / 24 - SAMPLES * SAMPLE_GAP - 0.15);
        EXPECT_TRUE(game.holds("entry = 15"));
        game.wait(0.3);
        EXPECT_FALSE(game.holds("entry = 15"));
    }
}

// Without an octopus or a dog, the bay's way out still shakes the ground and ends the night on the rise's time.
TEST(Bay, AWayOutWithoutTheOctopusOrTheDogStillEndsTheNight) {
    support::TestGame game({.part = 2, .entry = 15, .level = bayWith(30, "")});
    game.play("until idle \n click 560 410 \n until won within 6");
    const double restX = WorkZone::iAm->x(), restY = WorkZone::iAm->y();
    bool shaken = false;
    for (int sample = 0; sample < 6; ++sample) {
        game.wait(0.05);
        shaken = shaken || WorkZone::iAm->x() != restX || WorkZone::iAm->y() != restY;
    }
    EXPECT_TRUE(shaken);
    game.wait(55.0 / 24 - 0.5);
    EXPECT_TRUE(game.holds("entry = 15"));
    game.wait(0.4);
    EXPECT_FALSE(game.holds("entry = 15"));
}

// The bay's lever stands on the crane's landing, where only the throw brings a hero: the pyramid that stands under it
// on the deck, once the pirate has gone out to the boat, reaches high but not to the lever, on the web and on a phone
// (where the heroes reach 1.2 times as far), and the dog stays in its cage.
TEST(Bay, ThePyramidUnderTheCranesLandingDoesNotReachItsLever) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.part = 2, .phone = phone, .entry = 15});
        const std::string press = phone ? "tap" : "click";
        game.wait(9);  // the pirate has gone out to the boat
        // Far enough on that Big, last of the group, stops right under the lever.
        const std::string underTheLever = phone ? " 390 410" : " 360 410";
        for (int walk = 0; walk < 2; ++walk)
            game.play(press + " kibboBig \n" + press + underTheLever + " \n until idle");
        ASSERT_TRUE(game.holds("kibboBig.x > 310 and kibboBig.x < 350")) << phone;
        game.play(phone ? "swipe kibboBig by 0 -170" : "click kibboBig \n wait 0.1 \n click kibboBig +0 -60");
        game.wait(2);
        ASSERT_TRUE(game.holds("kibboBig.state = pyramid")) << phone;
        for (int tap = 0; tap < 2; ++tap) {
            game.play(press + " lever_night");
            game.wait(1.5);
        }
        EXPECT_TRUE(game.holds("lever_night.label = off")) << phone;
        EXPECT_FALSE(game.holds("bay_cage_open exists")) << phone;
    }
}

// The pirate who follows way points of his id runs at twice the pace of one who only paces, and the way points leave
// that other one alone.
TEST(Bay, ThePirateOnWayPointsRunsTwiceAsFast) {
    support::TestGame game({.part = 2, .entry = 15, .level = R"(<world backFrame="30" title="bay">
        <aNotThrough x="325" y="480" scaleX="7.9"/>
        <aNotThrough x="325" y="280" scaleX="7.9"/>
        <pirat_n x="100" y="408" id="5"/>
        <checkPointsN6 x="100" y="408" id="5" scaleX="3" scaleY="0"/>
        <pirat_n x="500" y="208" id="6" rangeX="-300"/>
        <kibboBig x="40" y="210"/>
      </world>)"});
    auto& runner = game.get<CharacterOther>("pirat_n#5");
    auto& pacer = game.get<CharacterOther>("pirat_n#6");
    game.wait(0.2);
    const double runnerFrom = runner.x(), pacerFrom = pacer.x();
    game.wait(0.6);
    const double ratio = (runner.x() - runnerFrom) / (pacer.x() - pacerFrom);
    EXPECT_NEAR(ratio, 2, 0.3);
    EXPECT_DOUBLE_EQ(runner.goVelocity, 2 * pacer.goVelocity);
}

}  // namespace
}  // namespace kibbo
