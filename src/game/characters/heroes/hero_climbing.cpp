// Ladders and cables. A climber's bodies sleep, and it is put one step further in every frame.

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/climbing/cable.h"
#include "game/mechanisms/climbing/ladder.h"

namespace kibbo {
namespace {

constexpr double CLIMB_STEP = 0.07 * PIXELS_PER_METRE;  // px a frame, times the speed factor
constexpr double REACH = 20;                            // px above the wheel
constexpr double CLIMBERS_GAP = 5;                      // px
constexpr double BOTTOM_MARGIN = 10;                    // px above a ladder's foot at which a climber lets go

}  // namespace

int CharacterHero::getLadderVY(const ClimbingBase* ladder) const {
    if (const auto* upright = dynamic_cast<const Ladder*>(ladder)) return upright->centerY > y() ? 1 : -1;
    return ladder->centerX() > x() ? 1 : -1;
}

bool CharacterHero::climb(ClimbingBase* ladder, bool isAuto, bool force, bool canWalk) {
    if (isSpecialState()) {
        physWorld->onMouseDownLevel();
        return false;
    }
    if (killed || cantChangeState() || (ladder == prevLadder && ladder->autoUp)) return false;
    // One who is on it already goes on his way: a partner who takes it after him must not turn him round.
    if (ladder == climbLadder && isClimbing()) return false;

    const bool leads = canGroupMove();
    bool grabbed = false;
    if ((force || !isActiveState() || isGoing()) && y() - radius - ladder->currentDownY() <= REACH) {
        if (touches(*ladder) || (isAuto && !_isSelected)) {
            grabbed = grabOrWait(*ladder);
        } else if (!isAuto) {
            if (!canWalk) return false;
            gotoLadder = ladder;
            goToLadderNow();
        }
    }
    if (leads) {
        for (CharacterHero* member : followers()) member->climb(ladder, isAuto, force);
    }
    return grabbed;
}

void CharacterHero::goToLadderNow() {
    const double side = gotoLadder->centerX() < x() ? 1 : -1;
    go(Point{gotoLadder->centerX() + side * (gotoLadder->width() + radius) / 2, y()});
}

bool CharacterHero::touches(const ClimbingBase& ladder) const {
    return ladder.rotation() == 0 ? hitTestObject(&ladder) : ladder.hitTestPoint(globalPoint());
}

bool CharacterHero::isFreeLadder(const ClimbingBase* ladder) const {
    if (!ladder->isFamily<Ladder>()) return true;
    for (const CharacterHero* other : workZone->vividi) {
        if (other == this || other->climbLadder != ladder) continue;
        const CharacterHero* upper = other->y() < y() ? other : this;
        const CharacterHero* lower = upper == this ? other : this;
        if (lower->y() - upper->y() < upper->radius + lower->upHeight() + CLIMBERS_GAP) return false;
    }
    return true;
}

bool CharacterHero::grabOrWait(ClimbingBase& ladder) {
    if (_isSelected) {
        announce(MOVE);
        announce(CLIMB);
    }
    const int way = getLadderVY(&ladder);
    auto* upright = dynamic_cast<Ladder*>(&ladder);
    if (upright && isFlying() && way > 0) return false;
    // A follower who is not yet under the rope keeps to its jump.
    if (!upright && !static_cast<Cable&>(ladder).getCurHeight(x())) return false;
    if (!isFreeLadder(&ladder)) {
        waitLadder = &ladder;
        if (way < 0) {
            showAnimation(_WAIT_LADDER);
            face(ladder.centerX() > x());
        }
        return false;
    }

    speedVector = upright ? Point{0, double(way)} : Point{double(way), 0};
    setState(upright ? _CLIMB : _CABLE);
    climbLadder = &ladder;
    upright ? grabLadder(*upright) : setScaleX(way);
    putToSleep();
    if (_isSelected) track(_state);
    return true;
}

void CharacterHero::grabLadder(Ladder& ladder) {
    const bool onLeft = ladder.climbSide == 0 ? x() < ladder.centerX() : ladder.climbSide < 0;
    if (ladder.animationHisBack) showAnimation(_CLIMB_HIS_BACK);
    face(onLeft || ladder.animationHisBack);
    climbPoint = {ladder.centerX() + (ladder.animationHisBack ? 0 : onLeft ? -radius : radius), y()};
    setPos(climbPoint);
}

void CharacterHero::climbLadderStep() {
    const auto& ladder = static_cast<const Ladder&>(*climbLadder);
    const bool down = speedVector.y > 0;
    const double feet = y() + radius;
    const double room = down ? ladder.downY - BOTTOM_MARGIN - ladder.downDY - feet : feet - ladder.upY - ladder.upDY;
    if (room < 0) return jumpOffLadder(down ? ladder.jumpOffDown : ladder.jumpOff, ladder.centerX());

    const double atY = getPosW().y;
    const double lean = (atY - ladder.y()) * std::tan(toRadians(-ladder.rotation()));
    setPos(Point{climbPoint.x + lean, atY + speedVector.y * climbVelocity * CLIMB_STEP});
    putToSleep();
}

void CharacterHero::climbCableStep() {
    const double nextX = getPosW().x + speedVector.x * cableVelocity * CLIMB_STEP;
    const std::optional<double> rope = static_cast<const Cable&>(*climbLadder).getCurHeight(nextX);
    if (!rope) return jumpOffLadder(-speedVector.x, nextX);
    setPos(Point{nextX, *rope + radius});
    putToSleep();
}

/// `side` is in radii, and chance adds up to one more: climbers who follow each other do not land on one spot.
void CharacterHero::jumpOffLadder(double side, double fromX) {
    side += side == 0 ? runtime().random.between(-1, 1) : std::copysign(randomFraction(), side);
    setPos(Point{fromX + side * radius, y()});
    prevLadder = climbLadder;
    setState(_FLY);
    wakeUp();
}

}  // namespace kibbo
