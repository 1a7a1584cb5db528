/*
 * Keeps a queue of rocks that drift to the left, some with a tree or a ninja. The container itself
 * moves, while each rock keeps its place inside it. Turning the listeners on lays out the first
 * rocks, drift then adds new ones at the right and drops the oldest, and turning them off empties
 * the queue, so drift needs the listeners on.
 */
#include "game/worlds/osmir/boat_fight/drifting_rocks.h"

#include "game/frame/my_func.h"
#include "game/worlds/osmir/boat_fight/rock_ninja_animation.h"

namespace kibbo {
namespace {

constexpr int ROCK_VARIANTS = 4;
constexpr int TREE_VARIANTS = 3;
constexpr int firstMountainRandomX = 50;
constexpr double ENTRY_X = 820;
constexpr double ROCK_Y = 412;
constexpr int ROCK_Y_SPREAD = 5;
constexpr double TREELESS_CHANCE = 0.5;
constexpr double UNMANNED_CHANCE = 0.15;
constexpr double NINJA_SCALE = 0.9;
constexpr int SHORTEST_GAP = 12;  // a wait, at a speed of 1
constexpr int GAP_SPREAD = 3;

/// Stands a clip on any of the rock's points that are named by the letter and a number.
MovieClip* placeOn(MovieClip& rock, char letter, const Ref<MovieClip>& clip, double scale = 1) {
    std::vector<Point> places;
    // Counts up from 1 and stops at the first gap: with t1, t2 and t4 only two places are found.
    // With none, at() throws.
    while (const DisplayObject* point = rock.child(letter + std::to_string(places.size() + 1)))
        places.push_back(point->position());
    const Point place = places.at(MyFunc::random(int(places.size())));
    return Base::addChildExt(&rock, clip, std::round(place.x), std::round(place.y), scale);
}

}  // namespace

void DriftingRocks::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (!on) {
        while (!rocks.empty()) removeOldest();
        return;
    }
    // The two nearest are bare, which gives the player time to find the range.
    generateRock(50 + MyFunc::random(firstMountainRandomX), false);
    generateRock(300 + MyFunc::random(firstMountainRandomX), false);
    generateRock(600 + MyFunc::random(firstMountainRandomX), true);
    generateNext();
}

void DriftingRocks::generateRock(double screenX, bool withNinja) {
    // Redrawn until it differs from the last, so that no two neighbours are the same rock.
    int variant = prev_rockVar;
    while (variant == prev_rockVar) variant = 1 + MyFunc::random(ROCK_VARIANTS);
    prev_rockVar = variant;

    Rock rock{makeClip("el_j10_rock" + std::to_string(variant)), nullptr};
    // Turns a place on the screen into one inside the container: at x() = -200, 820 becomes 1020.
    addChildExt(this, rock.mc, screenX - x(), ROCK_Y + MyFunc::random(ROCK_Y_SPREAD));
    if (randomFraction() > TREELESS_CHANCE)
        placeOn(*rock.mc, 't', makeClip("el_j10_tree" + std::to_string(1 + MyFunc::random(TREE_VARIANTS))));
    if (withNinja && randomFraction() >= UNMANNED_CHANCE)
        rock.ninja =
            make<RockNinjaAnimation>(placeOn(*rock.mc, 'n', makeClip("el_j10_ninja_rock"), NINJA_SCALE), minigame);
    rocks.push_back(std::move(rock));
}

void DriftingRocks::generateNext() {
    generateRock(ENTRY_X, true);
    // Dividing by SPEED keeps the spacing: at a speed of 2 the wait of 12 to 14 becomes 6 to 7.
    nextRockFrame = clock.deadlineAfter((SHORTEST_GAP + MyFunc::random(GAP_SPREAD)) / SPEED);
}

void DriftingRocks::removeOldest() {
    const Rock& rock = rocks.front();
    if (rock.ninja) rock.ninja->delEvents();
    rock.mc->removeFromParent();
    rocks.pop_front();
}

void DriftingRocks::drift() {
    if (clock.hasReached(nextRockFrame)) generateNext();
    setX(x() - SPEED * clock.dRealFrames);
    // The front rock is the furthest left, so it alone is tested. At 100 in a container at -260 it
    // stands at -160, and a width of 150 lets it go.
    const MovieClip& oldest = *rocks.front().mc;
    if (oldest.x() + x() < -oldest.width()) removeOldest();
}

std::vector<RockNinjaAnimation*> DriftingRocks::ninjas() const {
    std::vector<RockNinjaAnimation*> all;
    for (const Rock& rock : rocks) {
        if (rock.ninja) all.push_back(rock.ninja);
    }
    return all;
}

}  // namespace kibbo
