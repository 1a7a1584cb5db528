#include "game/mechanisms/exits/bad_area_t7.h"

#include "game/app/game.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double BIRD_ARRIVES_X = 500;
constexpr double BIRD_LEAVES_X = 200;
constexpr double FALLING_ISLAND_DENSITY = 1;
constexpr double NEXT_ENTRY_MS = 1400;

}  // namespace

void BadAreaT7::createMyObject() {
    Exit::createMyObject();
    bird_ = physWorld->getPairById(this, "rock_bird");
    birdIn_ = bird_ ? bird_->myMC->clip("in_mc") : nullptr;
    if (!birdIn_) return;
    birdCalls(BIRD_ARRIVES_X);
    addRemFrameScript(birdIn_, BIRD_SETTLES, true, [this] {
        Game::_stopSound(std::exchange(birdLoop_, nullptr));
        addRemFrameScript(birdIn_, BIRD_SETTLES, false);
        if (exitDone) flyOff();  // the heroes came while it was still on its way
    });
}

void BadAreaT7::flyOff() {
    birdIn_->play();
    if (!birdLoop_) birdCalls(BIRD_LEAVES_X);
}

void BadAreaT7::birdCalls(double x) {
    birdLoop_ = Game::iAm->playStopLoop(true, birdLoop_, "bird_loop", x);
}

// The exit would call this in every frame with all the heroes inside: it fires once, or the shake would flicker and
// the island, the bird and the crash would start over and over.
void BadAreaT7::vividiDone(WorkZone* level) {
    exitDone = true;
    level->onCompleteLevel(false, NEXT_ENTRY_MS);
    if (PhysicsMovie* island = physWorld->getPairById(this, "mountain_island")) {
        island->changeDensity(FALLING_ISLAND_DENSITY);
    }
    level->shakeScreen(true);
    Game::iAm->playSound("rock_fall_large");
    if (birdIn_) flyOff();
}

}  // namespace kibbo
