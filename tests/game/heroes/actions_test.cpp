/*
 * Drives the heroes' joint actions (the pyramid, the hang and the throw of Mini) with scripted
 * pointer input and checks what the level shows and where everyone ends up. The fixture's helpers
 * build a script fragment for the layout under test, `play` runs it, and the assertions read the
 * live heroes. Tests of the throw first copy the arrow's position and its predicted dots, then let
 * go and compare the recorded flight with those copies, so reading has to come before releasing. y
 * grows downwards throughout: a smaller y is higher.
 */
#include "game/heroes/yard.h"

namespace yard {
namespace {

constexpr double LEDGE_Y = 300;
// The ledge is at the heroes' feet, high enough above the floor for a hang below it and low enough
// for a pyramid on top of it.
const std::string STAGE = FLOOR + R"(<ledge x="100" y="300" scaleX="4.5"/>)" + trio(260, LEDGE_Y);

class HeroActions : public BothLayouts {
protected:
    /// A press on the hero shows its icon, 14 px above its head.
    static std::string byIcon(const std::string& tag, int iconY) {
        // The wait lets the icon appear after the first press. The offset carries its own sign, so
        // -60 gives "+0 -60", a press straight above the hero's origin.
        return "click " + tag + "\n wait 0.1 \n click " + tag + " +0 " + std::to_string(iconY);
    }
    static std::string pyramid() { return either(byIcon("kibboBig", -60), "swipe 500 350 by 0 -170"); }
    static std::string hang() { return either(byIcon("vividIlim", -61), "swipe 500 150 by 0 170"); }
    static std::string pickUpMini() { return either(byIcon("kibboMini", -35), "doubletap kibboMini"); }

    /// Lets Mini go at `at`, where the aim points, and follows his flight from `from` for as long as the dots reach.
    std::vector<engine::Point> letGoAndFollow(Yard& game, const std::string& at, engine::Point from) const {
        // The desktop throws with a click, while on the phone the pointer is already held down
        // from aiming and only has to be released.
        game.play(phone() ? "release " + at : "click " + at);
        std::vector<engine::Point> way{from};
        // The factor 24 turns the seconds covered by the dots into frames, and two more frames are
        // added so that the recorded way does not end short of the last dot.
        for (int frame = 0; frame < 24 * kibbo::ThrowArrow::FLIGHT_DOTS * kibbo::ThrowArrow::FLIGHT_DOT_SECONDS + 2;
             ++frame) {
            // The position is taken before the frame advances, so the way also holds the place
            // where Mini is at the moment of release.
            way.push_back(game.mini().position());
            game.frames(1);
        }
        return way;
    }
};
// Each TEST_P of this fixture runs twice, with phone() false and then true.
INSTANTIATE_TEST_SUITE_P(, HeroActions, testing::Bool(), layoutName);

TEST_P(HeroActions, ThePyramidReachesUpAndTheHangDown) {
    Yard game({.phone = phone(), .level = STAGE});
    // The heroes' reach is 1.2 times as large on the phone: the pyramid's 154 px become 184.8 and
    // the hang's 123 px become 147.6.
    const double scale = phone() ? 1.2 : 1;

    game.play(pyramid() + "\n wait 1");
    EXPECT_EQ(game.big().state(), "pyramid");
    // Both contact boxes are measured in the parent of Big, to share coordinates with LEDGE_Y. On
    // the desktop the pyramid's box has its top near 300 - 154 = 146, and the hang's box below has
    // its bottom near 300 + 123 = 423.
    EXPECT_NEAR(LEDGE_Y - game.big().switcher_contact_mc->getBounds(game.big().parent()).top(), 154 * scale, 3);
    EXPECT_TRUE(game.big().canOpenSwitchs());
    EXPECT_FALSE(game.slim().visible || game.mini().visible);
    game.play("click 500 280");  // it ends the action, and is no order to walk
    game.expectAllStandAt(LEDGE_Y);
    EXPECT_TRUE(game.slim().visible && game.mini().visible);
    EXPECT_NEAR(game.big().x(), 260, 1);

    game.play(hang() + "\n wait 1");
    EXPECT_EQ(game.slim().state(), "hang");
    EXPECT_NEAR(game.slim().switcher_contact_mc->getBounds(game.big().parent()).bottom() - LEDGE_Y, 123 * scale, 3);
    EXPECT_FALSE(game.big().visible || game.mini().visible);
    game.play("click vividIlim +0 -10");
    game.expectAllStandAt(LEDGE_Y);
}

TEST_P(HeroActions, SlimThrowsMiniUpToALedge) {
    Yard game({.phone = phone(), .level = STAGE + R"(<ledge x="200" y="70" scaleX="3"/>)"});
    game.play(pickUpMini() + "\n wait 0.3");
    ASSERT_EQ(game.slim().state(), "throw_mini");
    EXPECT_TRUE(game.level().mouseBusy);
    // Copied before the throw, as the launch point against which the rise is measured.
    const engine::Point from = game.slim().throw_mc->position();

    // The click has the arrow's own x, so the aim is straight up and Mini comes down on the ledge
    // at y 70.
    game.play("click " + std::to_string(from.x) + " 120");
    EXPECT_EQ(game.mini()._frame, "fly_mini");
    EXPECT_NEAR(from.y - game.track(game.mini(), 2).top(), 215, 1);
    game.play("until idle");
    EXPECT_NEAR(feet(game.mini()), 70, 1);
    EXPECT_EQ(game.level().currentKibbo, &game.mini());
    EXPECT_FALSE(game.level().mouseBusy);

    // Mini is the current hero after the throw, so this order moves him alone; Slim stays at x
    // 300, where the trio placed him.
    game.play("click 450 60 \n until idle");
    EXPECT_NEAR(game.mini().x(), 450, 5);
    EXPECT_NEAR(game.slim().x(), 300, 1);
}

TEST_P(HeroActions, AnActionNeedsItsEntryItsRoomAndItsHeroes) {
    const std::string pair = FLOOR + hero("kibboBig", 260) + hero("vividIlim", 300);
    // Each row breaks one condition. Entry 7 fails on the very stage where the hang otherwise
    // works; the floor leaves no depth to hang into; from y 165 a pyramid would reach up to about
    // y 11, or above 0 on the phone; and the last two rows keep Mini on another ledge or out of
    // the level.
    const struct {
        const char* why;
        int entry;
        std::string level;
        std::string order;
    } cases[] = {
        {"too early", 7, STAGE, hang()},
        {"too low", 8, FLOOR + trio(260), hang()},
        {"too high", 8, R"(<ledge x="100" y="165" scaleX="4.5"/>)" + trio(260, 165), pyramid()},
        {"one is elsewhere", 8, pair + R"(<ledge x="50" y="200"/>)" + hero("kibboMini", 100, 200), pyramid()},
        {"one is missing", 8, pair, pyramid()},
    };
    for (const auto& each : cases) {
        Yard game({.phone = phone(), .entry = each.entry, .level = each.level});
        game.play(each.order);
        // All heroes are asked, since the pyramid puts Big in the special state and the hang puts
        // Slim in it.
        for (const CharacterHero* hero : game.heroes()) EXPECT_FALSE(hero->isSpecialState()) << each.why;
    }
}

TEST_P(HeroActions, WhatAnActionShowsOverTheSelectedHeroIsPressedThroughAndGoesWithTheAction) {
    Yard game({.phone = phone(), .level = STAGE});
    game.play(pyramid() + "\n wait 1");
    ASSERT_EQ(game.big().state(), "pyramid");
    for (const CharacterHero* hero : game.heroes())
        EXPECT_EQ(hero->specAct_mc->visible, hero == &game.big()) << hero->classS;
    engine::Container& overlay = *game.big().specAct_mc;
    // An extra clip gives the overlay something to be pressed on, and its removal can be checked
    // when the action ends.
    overlay.addChild(engine::makeClip("mc_kibboOnePlace"));
    // The centre is taken in the coordinates of Big's parent, which the script's clicks are given
    // in here.
    const engine::Point spot = overlay.getBounds(game.big().parent()).centre();
    const std::string pressSpot = "click " + std::to_string(spot.x) + " " + std::to_string(spot.y);
    int levelPresses = 0;
    engine::Owner listener;
    // Counting the level's own presses shows that a press over the overlay reaches the level,
    // whether or not it then ends the action.
    game.level().listen(kibbo::PhysicsWorld::WORLD_MOUSE_DOWN, &listener, [&] { ++levelPresses; });

    // A press on the hero ends the action however the level has tied him; one on the level only while he may move.
    game.big().canMove = false;
    game.play(pressSpot);
    EXPECT_EQ(levelPresses, 1);
    EXPECT_EQ(game.big().state(), "pyramid");
    game.big().canMove = true;
    game.play(pressSpot);
    EXPECT_EQ(levelPresses, 2);
    game.expectAllStandAt(LEDGE_Y);
    // The clip added above is gone too: ending the action empties the overlay instead of only
    // hiding it.
    EXPECT_EQ(overlay.numChildren(), 0);

    game.slim().setSelected(true);
    EXPECT_FALSE(overlay.visible);
    EXPECT_TRUE(game.slim().specAct_mc->visible);
}

/// How far the point lies from the nearest stretch of the way.
double awayFrom(const std::vector<engine::Point>& way, engine::Point point) {
    // A way of fewer than two points has no stretch, so the result stays at 1e9 and fails any
    // closeness check.
    double nearest = 1e9;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const engine::Point along = way[i] - way[i - 1];
        // The point is projected on the stretch and the share is held to 0..1, so that beyond an
        // end the distance is to that end. For a stretch from (0, 0) to (10, 0) and the point (13,
        // 4) the share is 130 / 100 = 1.3, cut to 1, and the distance is 5. The floor of 1e-9
        // avoids a division by zero when Mini did not move between two frames.
        const double share = std::clamp(((point - way[i - 1]).x * along.x + (point - way[i - 1]).y * along.y) /
                                            std::max(1e-9, along.length() * along.length()),
                                        0., 1.);
        nearest = std::min(nearest, (way[i - 1] + along * share - point).length());
    }
    return nearest;
}

TEST_P(HeroActions, TheAimShowsTheWayThatMiniWillFly) {
    // Up and ahead, steeply, and back over Slim's shoulder: Mini leaves more steeply than the aim, and the dots say so.
    for (const engine::Point pull : {engine::Point{100, -100}, engine::Point{40, -120}, engine::Point{-100, -130}}) {
        SCOPED_TRACE(pull.x);
        Yard game({.phone = phone(), .level = STAGE});
        game.play(pickUpMini() + "\n wait 0.3");
        ASSERT_EQ(game.slim().state(), "throw_mini");
        kibbo::ThrowArrow& arrow = *game.slim().throw_mc;
        const engine::Point from = arrow.position();
        const engine::Point to = from + pull;
        const std::string at = std::to_string(to.x) + " " + std::to_string(to.y);
        // The phone aims with the pointer held down, the desktop by hovering; neither throws yet.
        game.play((phone() ? "press " : "move ") + at);
        // A copy, because the dots have to be compared as they were shown before the release.
        const std::vector<engine::Point> dots = arrow.flightDots();
        ASSERT_EQ(dots.size(), std::size_t(kibbo::ThrowArrow::FLIGHT_DOTS));

        const std::vector<engine::Point> way = letGoAndFollow(game, at, from);
        // Dots are relative to the arrow, hence the added launch point.
        for (const engine::Point dot : dots) EXPECT_LT(awayFrom(way, from + dot), 4) << dot.x << " " << dot.y;
    }
}

TEST_P(HeroActions, TheAimEndsWhereMiniWouldBumpOrBeCaught) {
    // Straight up from the ledge Mini would rise 257 px. A solid ceiling stops him and a rope catches him; a plank lets
    // a rising hero through, so the aim runs on through it.
    const struct {
        const char* name;
        std::string above;
        // Empty means that nothing ends the aim early. The turf is 100 px high at scale 1, so the
        // undersides are at 100 + 30 = 130 and 160 + 75 = 235.
        std::optional<double> stopY;  // the underside of the ceiling, or the rope
        bool caught;
    } cases[] = {
        {"open sky", "", {}, false},
        {"solid ceiling", R"(<turf x="150" y="100" scaleX="3" scaleY=".3"/>)", 130, false},
        {"plank", R"(<ledge x="150" y="120" scaleX="3"/>)", {}, false},
        {"rope", R"(<aCable x="150" y="150" scaleX="3"/>)", 150, true},
        // So low that Mini's head is in it where Slim lifts him: he bumps at once.
        {"low ceiling", R"(<turf x="150" y="160" scaleX="3" scaleY=".75"/>)", 235, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Yard game({.phone = phone(), .level = STAGE + each.above});
        game.play(pickUpMini() + "\n wait 0.3");
        ASSERT_EQ(game.slim().state(), "throw_mini");
        kibbo::ThrowArrow& arrow = *game.slim().throw_mc;
        const engine::Point from = arrow.position();
        const engine::Point to = from + engine::Point{10, -100};
        const std::string at = std::to_string(to.x) + " " + std::to_string(to.y);
        game.play((phone() ? "press " : "move ") + at);
        const std::vector<engine::Point> dots = arrow.flightDots();
        const std::optional<engine::Point> bump = arrow.flightBump();
        EXPECT_EQ(bump.has_value(), each.stopY.has_value());
        if (!each.stopY) {
            EXPECT_EQ(dots.size(), std::size_t(kibbo::ThrowArrow::FLIGHT_DOTS));
            continue;
        }
        ASSERT_TRUE(bump);
        // With less than 30 px between the arrow and the stop there is no room for even one dot,
        // so this row is checked by the bump alone.
        const bool atOnce = from.y - *each.stopY < 30;
        EXPECT_EQ(dots.empty(), atOnce);
        if (atOnce) {
            EXPECT_LT(bump->length(), 25);
            game.play(phone() ? "release " + at : "click " + at);
            double highest = from.y;
            // The smallest y over 12 frames is the top of the flight; staying within 10 px of the
            // start shows that Mini was stopped at once.
            for (int frame = 0; frame < 12; ++frame, game.frames(1)) highest = std::min(highest, game.mini().y());
            EXPECT_GT(highest, from.y - 10);
            continue;
        }
        // The bump is on the ceiling's underside or the rope, and the dots end below it, short of the whole way.
        EXPECT_NEAR(from.y + bump->y, *each.stopY, each.caught ? 10 : 1.5);
        EXPECT_LT(dots.size(), std::size_t(kibbo::ThrowArrow::FLIGHT_DOTS));
        EXPECT_GT(from.y + dots.back().y, *each.stopY);

        // And the aim was honest: Mini flies by every dot shown, and is stopped or caught before the next one.
        const std::vector<engine::Point> way = letGoAndFollow(game, at, from);
        for (const engine::Point dot : dots) EXPECT_LT(awayFrom(way, from + dot), 4) << dot.x << " " << dot.y;
        if (each.caught) {
            EXPECT_EQ(game.mini().state(), "cable");
            continue;
        }
        // The top of the flight has to lie between the last dot and the stop: above the dot, or
        // the aim promised too much, and below the stop, since Mini's origin does not reach the
        // ceiling.
        const double highest = std::min_element(way.begin(), way.end(), [](auto a, auto b) { return a.y < b.y; })->y;
        EXPECT_GT(highest, *each.stopY);
        EXPECT_LT(highest, from.y + dots.back().y);
    }
}

TEST_P(HeroActions, APressOnTheDotsOfTheAimStillThrows) {
    Yard game({.phone = phone(), .level = STAGE});
    game.play(pickUpMini() + "\n wait 0.3");
    ASSERT_EQ(game.slim().state(), "throw_mini");
    kibbo::ThrowArrow& arrow = *game.slim().throw_mc;
    const engine::Point from = arrow.position();
    // The dots follow the aim's direction only: aiming at a dot moves it, and a few turns bring the pointer onto one.
    engine::Point at = from + engine::Point{60, -120};
    const auto aimAt = [&](engine::Point point) {
        game.play((phone() ? "press " : "move ") + std::to_string(point.x) + " " + std::to_string(point.y));
    };
    // Each turn aims at the place where the fourth dot was last, which shifts that dot a little
    // less each time until pointer and dot meet.
    for (int turn = 0; turn < 8; ++turn) {
        aimAt(at);
        at = from + arrow.flightDots()[3];
    }
    aimAt(at);
    // Makes sure that the pointer really is on the dot, without which the throw below would prove
    // nothing.
    ASSERT_LT((from + arrow.flightDots()[3] - at).length(), 1.5);
    const std::string spot = std::to_string(at.x) + " " + std::to_string(at.y);
    game.play(phone() ? "release " + spot : "click " + spot);
    EXPECT_EQ(game.mini()._frame, "fly_mini");
}

TEST(HeroAiming, AThrowThatIsCutShortFreesThePointer) {
    Yard game({.level = STAGE});
    game.mini().doAct("throw_mini");
    // Taking the ledge away in the middle of the aim drops the heroes to the floor, which cuts the
    // throw short without a release.
    game.get<kibbo::PhysicsMovie>("ledge").setPos(engine::Point{0, -100});
    game.wait(1);
    game.expectAllStandAt(FLOOR_Y);
    EXPECT_FALSE(game.level().mouseBusy);
    EXPECT_TRUE(game.mini().visible);
}

TEST(HeroAiming, TheArrowFollowsThePullWithinItsLimits) {
    const struct {
        bool phone;
        kibbo::ThrowArrowParams params;
        const char* pointer;  // the arrow is at 300, 250
        double degrees;
        double power;
    } cases[] = {
        {false, {}, "400 150", -45, 1},
        {false, {}, "200 250", 30, 1},
        {false, {}, "250 150", -60, 1},
        {false, {.maxPower = 2}, "450 250", 0, 1.5},
        {false, {.maxPower = 2}, "600 250", 0, 2},
        {false, {.isOppositeSide = true}, "300 350", -90, 1},
        {true, {}, "300 350", -90, 1},
        {true, {.isVertical = false}, "200 250", 0, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pointer);
        Yard game({.phone = each.phone,
                   .level = FLOOR + hero("kibboBig", 100) + R"(<aBlockR x="300" y="250" scaleX=".1" scaleY=".1"/>)"});
        game.big().beginThrowSmth(&game.get<kibbo::PhysicsMovie>("aBlockR"), each.params);
        kibbo::ThrowArrow& arrow = *game.big().throw_mc;
        arrow.limitAngleUp = -60;
        arrow.limitAngleDown = 30;
        game.play((each.phone ? "press " : "move ") + std::string(each.pointer));
        // Direction and power are checked together as one vector: -45 degrees at power 1 is about
        // (0.71, -0.71).
        EXPECT_NEAR(arrow.getVector().x, each.power * std::cos(engine::toRadians(each.degrees)), 0.02);
        EXPECT_NEAR(arrow.getVector().y, each.power * std::sin(engine::toRadians(each.degrees)), 0.02);
    }
}

TEST_P(HeroActions, AClickThrowsWhatTheHeroAims) {
    Yard game({.phone = phone(),
               .level = FLOOR + hero("kibboBig", 100) +
                        R"(<aBlockR x="150" y="409" scaleX=".2" scaleY=".2" myDensity="1"/>)"});
    auto& ball = game.get<kibbo::PhysicsMovie>("aBlockR");
    ball.canBeThrown = 1;
    game.big().beginThrowSmth(&ball, {});
    // The first wait lets the aim settle; the click is 100 px right of the ball and 99 px above
    // it, a throw at about 45 degrees, and 0.9 seconds later the ball is some 155 px further on.
    game.play("wait 0.2 \n click 250 310 \n wait 0.9");
    EXPECT_NEAR(ball.x(), 305, 15);
    EXPECT_EQ(game.big().state(), "stand");
    EXPECT_EQ(game.sounds().count("throw_sound"), 1);
}

}  // namespace
}  // namespace yard
