// Commands by touch: what the finger does between press and release decides.

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/auto_delete_animation.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/climbing/ladder.h"

namespace kibbo {
namespace {

constexpr double SAME_POINT_DX = 11;  // px that a tap may slip
constexpr double ACTION_SWIPE = 150;  // px
constexpr double WALK_SWIPE_DY = 40;  // px
constexpr double DOUBLE_TAP_MS = 750;
constexpr double HELD_GESTURE_MS = 500;  // an action starts by then even if the finger stays down
constexpr double MIN_AIM_MS = 100;

// A swipe's angle, in degrees from straight up.
constexpr double GO_ANGLE = 15;
constexpr double STRAIGHT_JUMP_ANGLE = 30;
constexpr double LEVEL_ANGLE = 90;

constexpr double PHONE_MARK_SCALE = 1.5;
constexpr double GO_MARK_SCALE = 0.7;

bool isWithin(Point offset, double slip) {
    return std::abs(offset.x) <= slip && std::abs(offset.y) <= slip;
}

}  // namespace

// Shared by all heroes, so the two taps of a double tap need not land on the same one.
PerRun<std::optional<CharacterHero::Press>> CharacterHero::prevCommonListenJump;

// The nearest hero is fixed at the press, so finishTouch gives the swipe to him even if the finger
// ends up beside another.
void CharacterHero::listenJumpMobile(bool onHero) {
    gestureTimer.setDelay(HELD_GESTURE_MS);
    gestureTimer.restart();
    startListenJump = Press{stageMouse(), now(), onHero};
    *kibboNearTouchStart = workZone->getNearestMouseKibbo();
}

// Hands the press on as the earlier tap for isDoubleTap. A second call finds nothing pending and
// leaves that tap as it is.
void CharacterHero::endTouch() {
    if (startListenJump) prevCommonListenJump = std::exchange(startListenJump, std::nullopt);
}

// Needs a pending press; specActionMobile checks for one first. The time runs from press to press,
// and the second may lie up to 22 px off along each axis.
bool CharacterHero::isDoubleTap() const {
    const std::optional<Press>& first = *prevCommonListenJump;
    return startListenJump->onHero && first && first->onHero &&
           startListenJump->timeMs - first->timeMs < DOUBLE_TAP_MS &&
           isWithin(startListenJump->at - first->at, 2 * SAME_POINT_DX);
}

/// True when the touch was the gesture of a special action, whether or not that could start.
bool CharacterHero::specActionMobile() {
    if (!startListenJump) return false;
    // Stage y grows downwards: a finger going from 400 to 240 gives -160, which is the big hero's
    // gesture. A long swipe outranks a double tap.
    const double dy = stageMouse().y - startListenJump->at.y;
    CharacterHero* owner = dy < -ACTION_SWIPE  ? kibbo(KIBBO_BIG)
                           : dy > ACTION_SWIPE ? kibbo(KIBBO_SLIM)
                           : isDoubleTap()     ? kibbo(KIBBO_MINI)
                                               : nullptr;
    if (!owner) return false;
    owner->checkCurActivites(true);
    // The touch is used up even when the owner has nothing to do, so it does not turn into a walk
    // or a jump as well.
    if (owner->kActivities > 0) owner->doAct(owner->ownActivity().name);
    endTouch();
    return true;
}

void CharacterHero::onWorldMouseUp() {
    if (startListenJump) {
        if (canMove) finishTouch();
        return;
    }
    // The release that follows at once on the arrow's appearance is not yet a throw.
    if (!_isSelected || !throw_mc || throw_mc->showTime() <= MIN_AIM_MS) return;
    if (_state == _THROW_MINI) {
        // In the web layout the press has already thrown, in onWorldMouseDown.
        if (!Game::isWebLayout) throwMiniNow();
    } else if (!Game::isWebLayout || throw_mc->myParams.isOppositeSide) {
        throwNow();
    }
}

// Special actions are tried first, then a swipe for the nearest hero, and only then is the touch
// taken as a click at this hero's command.
void CharacterHero::finishTouch() {
    gestureTimer.stop();
    if (specActionMobile()) return;
    // Copied because endTouch empties startListenJump.
    const Press press = *startListenJump;
    endTouch();

    const Point swipe = stageMouse() - press.at;
    if (CharacterHero* nearest = *kibboNearTouchStart; nearest && nearest->obeySwipe(swipe)) return;
    if (!press.onHero || !isWithin(swipe, SAME_POINT_DX)) {
        checkGroupsBeforeMove(false);
        obeyClick();
    }
    if (isGoing()) {
        showTouchPoint("go");
    } else if (press.onHero) {
        hello();
    }
}

/// False when the movement is no swipe that climbs, jumps or walks.
bool CharacterHero::obeySwipe(Point swipe) {
    // Not folded into a half turn: every swipe down and to the left counts as vertical.
    const double angle = toDegrees(std::atan2(swipe.y, swipe.x)) + LEVEL_ANGLE;
    // Straight up is 0, right 90, down 180, and up to the left is negative. A swipe of (60, -80)
    // gives about 37: a jump to the right.
    const double slant = std::abs(angle);
    const bool obeys = canMove && !killed;

    if ((slant < GO_ANGLE || slant > 180 - GO_ANGLE) && std::abs(swipe.y) > SAME_POINT_DX) {
        for (Ladder* ladder : physWorld->getClassG<Ladder>()) {
            if (!ladder->hitTestPoint(runtime().stage().pointer())) continue;
            // True although nothing happens: the swipe was understood, and false would let
            // finishTouch treat it as a click.
            if (!obeys) return true;
            checkGroupsBeforeMove();
            climb(ladder);
            return true;
        }
    }
    const bool jumps = slant < LEVEL_ANGLE - GO_ANGLE && !isWithin(swipe, SAME_POINT_DX);
    // Within 15 degrees of level: (80, 10) gives about 97 and walks. Jumps end at 75, so the two
    // do not overlap.
    const bool walks = std::abs(slant - LEVEL_ANGLE) <= GO_ANGLE && std::abs(swipe.x) > SAME_POINT_DX &&
                       std::abs(swipe.y) < WALK_SWIPE_DY;
    if (!jumps && !walks) return false;
    if (!obeys || isClimbing()) return true;

    checkGroupsBeforeMove();
    if (jumps) {
        // Only the sign of the angle matters for the side: negative is left, as with offset.x in
        // obeyClick.
        slant > STRAIGHT_JUMP_ANGLE ? jumpSide(angle) : jumpUp();
    } else {
        go(pointedPlace());
        showTouchPoint("go");
    }
    return true;
}

void CharacterHero::checkGroupsBeforeMove(bool select) {
    // Must come before setSelected, which refuses to select while the mouse is busy.
    physWorld->mouseBusy = false;
    if (select) setSelected(true);
    workZone->detectGroups(this);
}

void CharacterHero::showTouchPoint(std::string_view kind) const {
    const char* clip = kind == "go"           ? Game::TouchMcs::go
                       : kind == "climb_up"   ? Game::TouchMcs::up
                       : kind == "climb_down" ? Game::TouchMcs::down
                                              : nullptr;
    if (Game::isWebLayout || !clip) return;
    const Ref<AutoDeleteAnimation> mark = Game::iAm->touchAnims.at(clip);
    mark->visible = true;
    if (MovieClip* inner = mark->get_inner_mc()) {
        inner->gotoAndPlay(2);  // by way of another frame, so that the first is entered afresh
        inner->gotoAndPlay(1);
    }
    mark->showAnimation("show", false, true);
    // A walk mark on a phone comes to 1.5 * 0.7 = 1.05, on a tablet to 0.7.
    const double scale = (Game::isTablet ? 1 : PHONE_MARK_SCALE) * (kind == "go" ? GO_MARK_SCALE : 1);
    addChildExt(Game::iAm, mark, stageMouse().x, stageMouse().y, scale);
}

}  // namespace kibbo
