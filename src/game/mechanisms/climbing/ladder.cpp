/*
 * Combines a climbable shape that can catch flying heroes with a slide that a switch starts.
 * createMyObject measures the edges and fixes the end of the slide; contactMySwitch sets the
 * direction, and onEF moves the ladder a step a frame until slide finds it past that end.
 */
#include "game/mechanisms/climbing/ladder.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double CATCH_DX = 30;        // px
constexpr double SLIDE_STEP = 11;      // px a frame
constexpr double THIN_HIT_FACTOR = 3;  // a finger needs a wider cane than the eye

}  // namespace

Ladder::Ladder(std::string_view tag) : ClimbingBase(tag) {
    objInfoParams.add("dy", dy);
    objInfoParams.add("jumpOff", jumpOff);
    objInfoParams.add("jumpOffDown", jumpOffDown);
    objInfoParams.add("upDY", upDY);
    objInfoParams.add("downDY", downDY);
    objInfoParams.add("autoUp", autoUp);
    objInfoParams.add("climbSide", climbSide);
    collideMyBits = 0;
    setMouseEnbl(true);
    setButtonMode(true);
}

double Ladder::centerX() const {
    // The first shape's offset counts, as the art may not be centred on the element's origin.
    return x() + (myShapeMcs.empty() ? 0 : myShapeMcs.front()->x());
}

void Ladder::createMyObject() {
    if (!animationHisBack) increaseHitzone(THIN_HIT_FACTOR);
    myDensity = 0;
    ClimbingBase::createMyObject();
    aBody->putToSleep();

    const Rect bounds = levelBounds();
    upY = bounds.top();
    downY = bounds.bottom();
    centerY = bounds.centre().y;
    endY = y() + dy;
}

void Ladder::contactMySwitch(bool on, PhysicsSwitcher*) {
    // Works once: an "off" leaves the latch alone, and after the first "on" further ones are
    // ignored.
    if (!on || std::exchange(isSwitchedOn, true)) return;
    // The sign of dy: 30 gives 1, -30 gives -1 and 0 gives 0.
    _Move = (dy > 0) - (dy < 0);
    sliding_ = true;
}

void Ladder::onEF() {
    catchFlyingHeroes();
    if (sliding_) slide();
}

bool Ladder::catchesFlightAt(Point at) const {
    // Takes hold only below the element's y. The distance is rounded first, so 29.4 px catches and
    // 29.5 doesn't.
    return autoUp != 0 && at.y > y() && std::round(std::abs(at.x - x())) < CATCH_DX;
}

void Ladder::catchFlyingHeroes() {
    for (CharacterHero* hero : getWZ()->vividi)
        if (hero->isFlying() && catchesFlightAt(hero->position())) hero->climb(this, true, autoUp > 0);
}

void Ladder::slide() {
    // One without a distance only measures itself again, since a script may have moved or scaled it meanwhile.
    if (_Move != 0 && _Move * (endY - y()) >= 0) {
        setPos(Point{x(), y() + _Move * SLIDE_STEP});
        // Kept in step during the slide, while the centre is measured again only at the end.
        upY = y();
    } else {
        _Move = 0;
        sliding_ = false;
        aBody->putToSleep();
        centerY = levelBounds().centre().y;
    }
    // Runs on each sliding frame, and on the last one passes false, which ends the loop.
    playSndLoop(sliding_);
}

void Ladder::playSndLoop(bool on) {
    const char* request = classS == "ladder" ? "mechanism1_loop delay=0.4" : "mechanism5_loop";
    loopSound = Game::iAm->playStopLoop(on, loopSound, request, x());
}

}  // namespace kibbo
