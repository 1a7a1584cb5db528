// Commands by pointer: the hint that says what a click would do, and the click.

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/climbing/ladder.h"
#include "game/mechanisms/jumping/physics_trampoline.h"

namespace kibbo {
namespace {

// Zones around the hero's origin, in px.
constexpr Rect JUMP_ZONE = Rect::fromEdges(-80, -110, 80, -35);
constexpr double STRAIGHT_JUMP_DX = 30;
constexpr double NEAR_DX = 600;
constexpr double NEAR_ABOVE = 80;
constexpr double NEAR_BELOW_FEET = 40;
constexpr double WALK_DY = 150;

/// The first entry that knows jumping: the third part teaches it late.
int canJumpAtLevel() {
    return Game::partNo == 3 ? 3 : 1;
}

}  // namespace

Point CharacterHero::stageMouse() const {
    return {workZone->stageMouseX(), workZone->stageMouseY()};
}

/// Where a walk to the pointer ends. It is measured in the field, which may be upside down, or zoomed on a phone.
Point CharacterHero::pointedPlace() const {
    return {parent()->mouse().x, y()};
}

/// From the hero to the pointer, as the hero sees it.
Point CharacterHero::pointerOffset() const {
    const Point offset = runtime().stage().pointer() - globalPoint();
    return physWorld->gravityLevel < 0 ? -offset : offset;
}

std::string_view CharacterHero::isMouseJump(Point offset) {
    if (!Game::isWebLayout || Game::iAm->numberLevel < canJumpAtLevel()) return {};
    if (offset.y <= JUMP_ZONE.top() || offset.y >= JUMP_ZONE.bottom() || std::abs(offset.x) >= JUMP_ZONE.right())
        return {};
    if (std::abs(offset.x) < STRAIGHT_JUMP_DX) return "jump_up";
    return offset.x > 0 ? "jump_right" : "jump_left";
}

std::string_view CharacterHero::isMouseNearKibbo(Point offset) const {
    if (std::abs(offset.x) >= NEAR_DX || offset.y <= -NEAR_ABOVE || offset.y - radius >= NEAR_BELOW_FEET) return {};
    return offset.x > 0 ? "go_right" : "go_left";
}

std::string_view CharacterHero::canMouseGoJump() const {
    if (gainExit && !_isOneSelected) return {};
    if (!Game::isWebLayout) return "mobile";
    const Point offset = stageMouse() - position();
    const std::string_view jumping = isMouseJump(offset);
    return jumping.empty() ? isMouseNearKibbo(offset) : jumping;
}

void CharacterHero::setMouseHint(std::string_view label) {
    MovieClip* hint = workZone->mouseHelper_mc;
    if (!hint) return;
    if (physWorld->mouseBusy || dynamic_cast<CharacterHero*>(physWorld->objectUnderMouse)) label = "onKibbo";
    hint->visible = !label.empty();
    act_plate_mc->visible = !isActiveState() && actionCanBe() && !killed;
    if (hint->visible) {
        hint->gotoAndStop(label);
        hint->setRotation(0);
        hint->setScaleX(1);
    }
    mouse_ = label;
}

/// What hovering and clicking begin with. False when the hero takes no command now.
bool CharacterHero::beginPointerStep() {
    setMouseHint({});
    if (!enableMovement || !isGoState() || killed || physWorld->mouseWindow) return false;
    // A hero who walks out from under a resting pointer is no longer hovered.
    if (physWorld->objectUnderMouse == this && !myMC->hitTestPoint(runtime().stage().pointer()))
        physWorld->objectUnderMouse = nullptr;
    return true;
}

void CharacterHero::showPointerHint() {
    if (!Game::isWebLayout || !workZone->mouseHelper_mc || !beginPointerStep()) return;
    // A pointer that has left the window offers nothing; its hint would stay stuck where it went out.
    if (!runtime().stage().pointerIsPresent()) return;
    if (act_plate_mc->visible && act_plate_mc->hitTestPoint(runtime().stage().pointer())) return;

    MovieClip& hint = *workZone->mouseHelper_mc;
    const PhysicsMovie* hovered = physWorld->objectUnderMouse;
    if (const auto* ladder = dynamic_cast<const ClimbingBase*>(hovered)) {
        setMouseHint("ladder");
        const int way = getLadderVY(ladder);
        return hint.setRotation(ladder->isFamily<Ladder>() ? (way > 0 ? 180 : 0) : 90 * way);
    }
    if (hovered && hovered->isFamily<PhysicsTrampoline>()) setMouseHint("onTrampoline");
    if (!mouse_.empty()) return;

    const Point offset = pointerOffset();
    if (const std::string_view jumping = isMouseJump(offset); !gotoLadder && !jumping.empty()) {
        if (!hovered) setMouseHint(jumping == "jump_up" ? "up" : offset.x > 0 ? "right" : "left");
    } else if (isStanding() && !isMouseNearKibbo(offset).empty()) {
        setMouseHint("go");
        hint.setScaleX(offset.x > 0 ? 1 : -1);
    }
}

void CharacterHero::obeyClick() {
    if (!beginPointerStep()) return;
    const Point offset = pointerOffset();
    const std::string side = offset.x > 0 ? "right" : "left";
    const std::string_view jumping = isMouseJump(offset);

    if (gotoLadder) {
        goToLadderNow();
        track("goToLadderNow");
    } else if (jumping == "jump_up") {
        jumpUp();
        track("jumpUp");
    } else if (!jumping.empty()) {
        jumpSide(offset.x);
        track("jump " + side);
    } else if (std::abs(offset.y) < WALK_DY) {
        go(pointedPlace());
        track("go " + side);
    }
}

void CharacterHero::onWorldMouseDown() {
    if (!_isSelected || isClimbing()) return;
    if (_state == _THROW_MINI) {
        if (Game::isWebLayout) throwMiniNow();
    } else if (isSpecialState()) {
        if (canMove) stopAct();
    } else if (throw_mc) {
        if (Game::isWebLayout) throwNow();
    } else if (!Game::isWebLayout) {
        listenJumpMobile(false);
    } else if (canMove && !physWorld->mouseBusy) {
        obeyClick();
    }
}

void CharacterHero::mouseDown() {
    if (physWorld->mouseBusy || isClimbing() || killed) return;
    if (Game::isWebLayout && (isGoing() || isPushing())) return setState(_STAND);
    if (!Game::isWebLayout && _state == _THROW_MINI) return;
    if (isSpecialState()) return stopAct();
    if (isActiveState() && !isGoing()) return;

    if (!_isSelected) setSelected(true);
    setActionSelected(Game::isWebActions && (!_isActionSelected || kActivities == 0));
    if (isDeepSleep(_state)) {
        wakeFromSleep();
    } else if (Game::isWebLayout) {
        hello();
    } else {
        listenJumpMobile(true);
    }
}

}  // namespace kibbo
