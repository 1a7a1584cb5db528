/*
 * Holds heroes to their places on lifts, shuttling stones and a ferry. ride() notes each hero's
 * offset from the vehicle, plays on at 24 frames a second and returns the box that the vehicle has
 * covered, which tests compare with the travel set in the level. The heroes must already stand on
 * the vehicle when it is called, since those first offsets are its measure. The last test brings a
 * platform down onto a hero instead.
 */
#include "game/mechanisms/platforms/boat_camvel5.h"
#include "yard.h"

namespace yard {
namespace {

using engine::Point;
using kibbo::PhysicsMovie;

class HeroRiding : public BothLayouts {};

/// Plays on, and holds every hero to the place on the vehicle that it has now. Gives the box of the vehicle's route.
engine::Rect ride(Yard& game, const PhysicsMovie& vehicle, double seconds, double slip = 0.5) {
    std::vector<Point> seats;
    for (const CharacterHero* hero : game.heroes()) seats.push_back(hero->position() - vehicle.position());
    engine::Rect route{vehicle.x(), vehicle.y(), 0, 0};
    Point worst;
    for (int frame = 0; frame < seconds * 24; ++frame) {
        game.frames(1);
        route = route.united({vehicle.x(), vehicle.y(), 0, 0});
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const CharacterHero& hero = *game.heroes()[i];
            // Only drift is left: if the vehicle has gone 10 px and the hero 12, off is 2. The
            // worst of each axis is kept and judged after the loop.
            const Point off = hero.position() - vehicle.position() - seats[i];
            worst = {std::max(worst.x, std::abs(off.x)), std::max(worst.y, std::abs(off.y))};
            EXPECT_EQ(hero.state(), "stand") << hero.classS << " in frame " << frame;
        }
    }
    EXPECT_LT(worst.x, slip);
    EXPECT_LT(worst.y, 2);
    return route;
}

TEST_P(HeroRiding, NobodyCreepsOrRattlesOnALift) {
    Yard game({.phone = phone(), .level = R"(<chainLift x="300" y="426" dy="-200"/>)" + trio(260)});
    auto& lift = game.get<PhysicsMovie>("chainLift");
    for (const bool up : {true, false, true, false}) {
        lift.contactMySwitch(up, nullptr);
        ride(game, lift, 4);
        // 426 - 200 = 226. Each pass starts where the last one ended, so every trip must be
        // finished within the 4 seconds.
        EXPECT_EQ(lift.y(), up ? 226 : 426);
    }
}

TEST_P(HeroRiding, NorOnWhatShuttlesByItselfWhicheverWayItGoes) {
    const struct {
        const char* vehicle;
        Point travel;
    } cases[] = {{"chainLift auto='1' dy='-150'", {0, 150}},
                 {"stone_1 dy='-150' speed='2'", {0, 150}},
                 {"stone_1 dx='200' speed='2'", {200, 0}},
                 {"stone_1 dx='-120' dy='-120'", {120, 120}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.vehicle);
        // Listed after its riders, so that it changes its speed after their turn in the frame.
        Yard game({.phone = phone(), .level = trio(260, 408) + "<" + each.vehicle + " x='300' y='420' id='1'/>"});
        const engine::Rect route = ride(game, *game.level().getById(1), 20);
        // The box has no direction, so dx='-120' must also give a width of 120.
        EXPECT_NEAR(route.width, each.travel.x, 12);
        EXPECT_NEAR(route.height, each.travel.y, 12);
    }
}

TEST_P(HeroRiding, NorOnAFerryThatStartsAndStops) {
    Yard game({.phone = phone(),
               .level = R"(<aWater x="325" y="490" scaleX="7"/> <br5_boat x="200" y="426" dx="200" speed="3"/>)" +
                        trio(160)});
    auto& ferry = game.get<kibbo::BoatCamvel5>("br5_boat");
    ferry.goNow(false);
    EXPECT_GT(ride(game, ferry, 2).width, 180);
    // This call takes the seats afresh, so earlier slip does not count.
    ride(game, ferry, 3, 3);  // they roll a little as it runs out
}

INSTANTIATE_TEST_SUITE_P(, HeroRiding, testing::Bool(), layoutName);

TEST(HeroFlattening, APlatformThatComesDownPassesThroughAndLetsTheHeroUpAgain) {
    Yard game({.level = FLOOR + hero("kibboBig", 300) + R"(<stone_1 x="300" y="250" dy="150" speed="2"/>)"});
    // The stone's way ends at 250 + 150 = 400, so 398 is almost the whole way down.
    game.play("until kibboBig.state = flatten within 3 \n until stone_1.y > 398 within 1");
    game.play("until kibboBig.state = stand within 3");
    EXPECT_NEAR(game.big().x(), 300, 1);
    EXPECT_NEAR(feet(game.big()), FLOOR_Y, 1);
}

}  // namespace
}  // namespace yard
