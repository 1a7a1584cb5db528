// Walking and jumping, alone and at the head of a group.

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

// Sideways speed of jumpSide(); the sign is added there.
constexpr double SIDE_JUMP_VX = 0.65;
constexpr double THROWN_POWER = 1.2;
constexpr double THROWN_BOX_FACTOR = 1.1;

// Where followers go, in px from the leader.
constexpr double BESIDE = 10;
constexpr int JUMP_SCATTER = 10;
constexpr int STOP_SCATTER = 50;
// How far behind the leader's take-off point a follower starts a sideways jump; the value applies
// to KIBBO_BIG, and RUN_UP to the others.
constexpr double BIG_RUN_UP = 15;
constexpr double RUN_UP = 5;

constexpr double GATHERED_TOLERANCE = 4;  // for `isComeTo`: 60 px

}  // namespace

bool CharacterHero::autoJump() {
    return Game::partNo > 1 || !Game::isWebLayout;
}

// Without a key the hero joins the group of its first ground. The early return also protects
// begin(), which must not be dereferenced on an empty collection.
void CharacterHero::addToGroup(HeroGroups& groups, std::optional<int> key) {
    if (myGroundsNil()) return;
    const int ground = key.value_or(myGrounds.begin()->first);
    // A reference into the map: a group created on the next line is thereby stored for the heroes
    // who join later.
    std::shared_ptr<HeroGroup>& group = groups[ground];
    if (!group) group = std::make_shared<HeroGroup>(HeroGroup{ground, {}});
    if (!MyFunc::hasArrElement(group->arr, this)) group->arr.push_back(this);
    myDynamicGroup = group;
}

// Only a selected hero with no jump or ladder pending may lead, and a group of one has nobody to
// follow.
bool CharacterHero::canGroupMove() const {
    return _isSelected && !_isOneSelected && !gotoJump && !gotoLadder && !waitLadder && !climbLadder &&
           myDynamicGroup && myDynamicGroup->arr.size() > 1;
}

/// The rest of the group.
std::vector<CharacterHero*> CharacterHero::followers() const {
    std::vector<CharacterHero*> found;
    if (!myDynamicGroup) return found;
    for (CharacterHero* member : myDynamicGroup->arr) {
        if (member != this) found.push_back(member);
    }
    return found;
}

void CharacterHero::go(std::optional<Point> point, bool noGroup) {
    if (_isSelected) announce(MOVE);
    if (!noGroup && canGroupMove()) {
        for (CharacterHero* member : followers()) {
            // Negative when the point lies between the leader and the member. With the leader at
            // 100, the point at 150 and a member at 180, (150 - 180) * (150 - 100) = -1500, so
            // that member is not sent back.
            const bool isBeyond = point && (point->x - member->x()) * (point->x - x()) < 0;
            if (!isBeyond) member->go(point);
        }
    }
    Character::go(point);
}

/// The leader has stopped: those who are near stop too, and the others come closer.
void CharacterHero::gatherGroup() {
    for (CharacterHero* member : followers()) {
        if (!member->isGoing() || member->isComeTo(position(), GATHERED_TOLERANCE)) {
            member->setState(_STAND);
        } else {
            const double gap = BESIDE + MyFunc::random(STOP_SCATTER);
            // The member stays on its own side of the leader; noGroup keeps this walk from setting
            // the rest of the group moving.
            member->go(Point{member->x() > x() ? x() + gap : x() - gap, y()}, true);
        }
    }
}

/// Stands still, and forgets the jump or the ladder that it was walking to.
void CharacterHero::halt() {
    gotoJump.reset();
    gotoLadder = nullptr;
    setState(_STAND);
}

void CharacterHero::jump(double kx, double vx, double vy, bool special, bool withSound) {
    if (_isSelected) announce(MOVE);
    // Followers are sent before the leader's own jump starts, because their spots are measured
    // from its current x and y.
    if (!special && canGroupMove()) leadGroupJump(kx, vx, vy);
    Character::jump(kx, vx, vy);
    if (withSound) playJumpSound();
}

void CharacterHero::leadGroupJump(double kx, double vx, double vy) {
    for (CharacterHero* member : followers()) {
        if (member->isFlying()) continue;  // it is ahead, and has made this jump already
        // For a jump straight up, members gather at a random distance on their own side. For a
        // sideways one they line up behind: with the leader at 200 and vx = 0.65, the spot is 195,
        // or 185 for KIBBO_BIG.
        const double dx = vx == 0 ? (member->x() > x() ? 1 : -1) * (BESIDE + MyFunc::random(JUMP_SCATTER))
                                  : -std::copysign(member->classS == KIBBO_BIG ? BIG_RUN_UP : RUN_UP, vx);
        const Point spot{x() + dx, y()};
        member->go(spot);
        // Only stored here; makePendingJump() carries it out if the member has reached the spot.
        member->gotoJump = GroupJump{kx, vx, vy, spot};
    }
}

void CharacterHero::makePendingJump() {
    // Cleared before the jump, since canGroupMove() refuses while gotoJump is set. A hero who
    // ended up elsewhere loses the request.
    const std::optional<GroupJump> pending = std::exchange(gotoJump, std::nullopt);
    if (pending && isComeTo(pending->spot, 1)) jump(pending->kx, pending->vx, pending->vy);
}

// A direction of 0 counts as left.
void CharacterHero::jumpSide(double direction, bool ifNoPendingJump, bool special) {
    if (ifNoPendingJump && gotoJump) return;
    jump(0, direction > 0 ? SIDE_JUMP_VX : -SIDE_JUMP_VX, JUMP_VY, special);
}

void CharacterHero::throwMe(double vx, double vy, double power) {
    const double strength = power * THROWN_POWER;
    // Special, so the group does not follow, and silent. With power 1 and a rectBody, vx = 1
    // becomes 1.32 while vy = 1 becomes 1.2.
    jump(0, vx * strength * (rectBody ? THROWN_BOX_FACTOR : 1), vy * strength, true, false);
}

}  // namespace kibbo
