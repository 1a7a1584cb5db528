/*
 * Checks in running levels when baskets and lifts move, how far, what they do with their load and
 * what is heard. The levels are put together from short pieces of XML for the ground, the lift and
 * the load, with plain boxes from clips as the art. A test lets the game run for some seconds and
 * then reads positions in pixels, where a smaller y is higher. The last lift comes from no tag and
 * is put into the level by addToLevel.
 */
#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/specail_movement_lift.h"
#include "support/clip_defs.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

/// Stand-ins for the art of the baskets.
std::map<std::string, std::shared_ptr<const engine::ClipDef>> clips() {
    using namespace support;
    // The expected heights depend on these sizes: the lift is 12 high, so at y 406 its top is at
    // 400, level with the ground.
    return {
        {"el_woodLift_e", frames(1, {box(200, 12)})},
        {"el_b6_basket", frames(1, {box(100, 20)})},
        {"el_airship", frames(1, {box(100, 20)})},
    };
}

/// Ground at y 400, and a basket beside it whose top is level with it.
const std::string YARD = R"(<aNotThrough x="50" y="450" scaleX="3"/> <woodLift_e x="450" y="406" dy="-100"/>)";

TEST(BasketToExit, RisesOnlyWithAllThreeHeroesAboardAndBearsAShortAbsence) {
    struct Case {
        std::string heroes;
        double y;
    };
    // The basket spans x 350 to 550, so these two stand on it, as does the third at 510. With him
    // it rises by its dy from 406 to 306; without him it stays.
    const std::string two = R"(<kibboBig x="390" y="379"/> <vividIlim x="450" y="386"/>)";
    for (const Case& c : {Case{two + R"(<kibboMini x="510" y="386"/>)", 306}, {two, 406}}) {
        TestGame game({.level = YARD + c.heroes, .clips = clips()});
        game.wait(4);
        EXPECT_NEAR(game.get("woodLift_e").y(), c.y, 1);
    }

    TestGame game({.level = YARD + two + R"(<kibboMini x="510" y="386"/>)", .clips = clips()});
    const DisplayObject& basket = game.get("woodLift_e");
    // The basket has risen more than 26 of its 100 pixels when the third hero is taken off.
    game.play("until woodLift_e.y < 380");
    // At x 60 he is on the ground beside the basket.
    game.get<Character>("kibboMini").setPos(Point{60, 386});
    // 0.3 seconds is an absence that the basket bears, so it rises further. The 3 seconds after
    // that are too long, and it returns to its start.
    game.wait(0.3);
    const double afterAWhile = basket.y();
    EXPECT_LT(afterAWhile, 370) << "it has gone on rising";
    game.wait(3);
    EXPECT_NEAR(basket.y(), 406, 1) << "and then gone back";
}

TEST(HeavyBasket, HoldsWhatItCanAndSinksCreakingUnderMoreThudsOnce) {
    struct Case {
        std::string load;
        bool sinks;
    };
    // The ground's top is at 400 and the basket is 20 high, so one that has sunk comes to rest at
    // 390.
    const std::string ground = R"(<aNotThrough x="325" y="450" scaleX="9"/> <b6_basket x="300" y="250"/>)";
    // The same box twice, the second ten times as dense, so the weight alone decides.
    for (const Case& c : {Case{R"(<box1 x="300" y="215" myDensity="20"/>)", false},
                          {R"(<box1 x="300" y="215" myDensity="200"/>)", true}}) {
        SCOPED_TRACE(c.load);
        TestGame game({.level = ground + c.load, .clips = clips()});
        game.wait(1);
        EXPECT_EQ(game.sounds().count("mechanism1_loop") > 0, c.sinks);
        game.wait(3);
        EXPECT_NEAR(game.get("b6_basket").y(), c.sinks ? 390 : 250, 2);
        // Exactly one thud when the basket lands, and none when it holds.
        EXPECT_EQ(game.sounds().count("kibb_fall3"), int(c.sinks)) << "onto the ground";
        for (const engine::Voice& voice : game.sounds().voices) {
            if (voice.clip == "mechanism1_loop") {
                // The creak is a loop that would not end by itself, so each voice of it must have
                // been stopped after the landing.
                EXPECT_TRUE(game.sounds().stopped.contains(voice.id));
            }
        }
    }
}

TEST(HeavyBasket, KeepsWhatIsThrownIntoIt) {
    TestGame game({.level = R"(<airship x="300" y="250"/> <fruit x="300" y="150" myDensity="1"/>)", .clips = clips()});
    auto& fruit = game.get<PhysicsMovie>("fruit");
    // Looked at before the fruit lands, so that the 0 below is known to be the basket's doing.
    EXPECT_GT(fruit.canBeThrown, 0);
    game.wait(2);
    EXPECT_EQ(fruit.canBeThrown, 0);
    EXPECT_NEAR(game.get("airship").y(), 250, 1) << "a light motor holds a fruit";
}

/// For an element that no tag makes in this way.
void addToLevel(const Ref<PhysicsMovie>& element, decltype(ElementRecord::attributes) attributes) {
    const ElementRecord record{element->classS, std::move(attributes)};
    element->initMe();
    WorkZone::iAm->objectsMc->addChild(element);
    // The attributes go in before createMyObject, so that the object is created with its given
    // place and dy.
    element->setObjectInfo(&record);
    element->createMyObject();
}

TEST(SpecailMovementLift, CarriesItsRiderThroughAPlankAndGivesHimHisBitsBackWhenItStops) {
    TestGame game({.level = R"(<aNotThrough x="325" y="450" scaleX="9"/> <kibboBig x="300" y="373"/>
                               <aNotThrough x="300" y="300" scaleY="0.1"/>)"});
    const auto lift = make<SpecailMovementLift>("chainLift");
    // From 394 a dy of -200 leads to 194, and the plank at y 300 lies across that way.
    addToLevel(lift, {{"x", "300"}, {"y", "394"}, {"dy", "-200"}});
    auto& rider = game.get<CharacterHero>("kibboBig");
    // Kept from before the ride, because the lift changes both while it carries him.
    const auto ownBits = std::pair(rider.collideMyBits, rider.collideMaskBits);
    game.wait(1);

    // Sets the lift going as a switch would, without one in the level.
    lift->contactMySwitch(true, nullptr);
    game.frames(3);
    // With this mask the plank can no longer stop the hero, who would otherwise be caught under it
    // as the lift rises.
    EXPECT_EQ(rider.collideMaskBits, GameSettings::BITS_BORDER) << "it touches only the lift";
    game.wait(4);
    EXPECT_NEAR(lift->y(), 194, 1);
    EXPECT_LT(rider.y(), 194) << "on top, above the plank";
    EXPECT_EQ(std::pair(rider.collideMyBits, rider.collideMaskBits), ownBits);
}

}  // namespace
}  // namespace kibbo
