/*
 * Moves a tank along a line at a wheel's bidding and keeps two states, `full_` and `isOff`, which
 * together choose the clip's frame. `onEF` fills it within `DX` of the source; a switch signal or
 * a click then pours it out, and a tank with a creature is emptied by `feed` instead when it
 * reaches the beak. The tag decides in `createMyObject` which of these uses applies. Frame changes
 * go through `setFull`, and the places that write `full_` directly do so to leave the picture
 * alone.
 */
#include "game/mechanisms/lifts/moving_tank.h"

#include "game/app/game.h"
#include "game/characters/character_other.h"
#include "game/frame/my_func.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr double BELOW_LINE = 5;  // pixels, as are all lengths here
constexpr double REFILL_S = 1.5;
constexpr Filter GLOW = Filter::glow(0xFFFFFF, 1, 8, 2);

constexpr double FOOD_TANK_DROP = 12;
constexpr double FOOD_TANK_REACH = 1000;
constexpr double FRUIT_TANK_REACH = 20;

constexpr int MAX_FEEDINGS = 2;
constexpr double BEAK_OFFSET = -45;
constexpr double BEAK_REACH = 5;
constexpr double SPLASH_OFFSET = 100;
constexpr Point LEAVES_OFFSET{-5, 80};

constexpr double RUN_AWAY_MS = 1500;
constexpr double WALK_AWAY_MS = 2500;

}  // namespace

MovingTank::MovingTank(std::string_view tag)
    : PhysicsMovedBy(tag),
      src(tag == "tank" ? "water_n" : "fruits"),
      line(tag == "tank" ? "water_tank_line" : "fruit_tank_line") {
    collideMyBits = 0;
    objInfoParams.add("src", src);
    objInfoParams.add("line", line);
    setMouseEnbl(true);
}

void MovingTank::setEventListeners(bool on) {
    PhysicsMovedBy::setEventListeners(on);
    setRepeatingTimer(stepTimer_, on);
    showClickHint(false);
}

void MovingTank::createMyObject() {
    PhysicsMovedBy::createMyObject();
    source_ = physWorld->getPairById(this, src);
    if (classS == "j1_tank") {
        showDy = FOOD_TANK_DROP;
        DX = FOOD_TANK_REACH;
        self_switch = true;
    } else if (classS == "tank_fruit") {
        creature_ = physWorld->getPairById<CharacterOther>(this, "duck_bill");
        DX = FRUIT_TANK_REACH;
    } else {
        drownable_ = physWorld->getInherited<CharacterOther>();
    }
    // Comes after the branches, because `setFull` reads `self_switch` to decide on the button mode
    // and the glow.
    setFull(false);
    if (PhysicsMovie* rail = physWorld->getPairById(this, line)) readLine(*rail);
}

void MovingTank::readLine(PhysicsMovie& rail) {
    rail.visible = false;
    // Reading stops at the first missing number, so the points must be numbered without gaps. The
    // first and last give the limits of travel; without points the default limits stay.
    while (const DisplayObject* point = rail.myMC->child("p" + std::to_string(points_.size() + 1)))
        points_.push_back(point->position() + rail.position());
    if (points_.empty()) return;
    minX = points_.front().x;
    maxX = points_.back().x;
}

/// Beyond its ends the line goes straight on.
double MovingTank::lineY(double atX) const {
    // The search leaves out both end points, so `right` has a neighbour before it and falls back
    // on the last point. It needs at least two points, which the caller checks. With (100, 200),
    // (200, 220) and (300, 220), x 150 gives 200 + 20 * 50 / 100 = 210, and x 50 continues the
    // first stretch to 190.
    const auto right = std::find_if(points_.begin() + 1, points_.end() - 1, [atX](Point p) { return p.x >= atX; });
    const Point left = right[-1], run = *right - left;
    return run.x == 0 ? left.y : left.y + run.y * (atX - left.x) / run.x;
}

void MovingTank::moveByControl(double dx, double dy) {
    // Past a limit the way back stays open, and a push further out becomes a zero move. That inner
    // call cannot come back here, as both tests need a `dy` other than 0.
    if ((x() > maxX && dy > 0) || (x() < minX && dy < 0)) return moveByControl(0, 0);

    PhysicsMovedBy::moveByControl(dy, dx);
    if (MovieClip* gear_mc = myMC->clip("gear_mc")) gear_mc->play();
    wasMoved_ = true;
    if (!clickHintDone_) showClickHint(true);
    // Clip and body both, so that it does not matter whether the wheel's frame comes before or after the tank's.
    if (points_.size() >= 2) setPos(Point{getPosW().x, lineY(x() + dy) + BELOW_LINE + showDy});
    if (creature_) feed();
}

void MovingTank::onEF() {
    PhysicsMovedBy::onEF();
    if (!full_ && !isOff && source_ && std::abs(x() - source_->x()) < DX) setFull(true);
    MovieClip* gear_mc = myMC->clip("gear_mc");
    // The flag holds for one frame: if no wheel has called `moveByControl` since the last one, the
    // gear stops.
    if (!std::exchange(wasMoved_, false) && gear_mc) gear_mc->stop();
}

void MovingTank::mouseDown() {
    if (!self_switch) return;
    contactMySwitch(true, nullptr);
    clickHintDone_ = true;
    showClickHint(false);
}

void MovingTank::contactMySwitch(bool, PhysicsSwitcher*) {
    // A tank that refills by itself ignores signals until the delayed call below has switched it
    // on again.
    if (self_switch && isOff) return;
    isOff = !isOff;
    // Redraws for the new `isOff`. It must come before `pourOut`, which clears `full_`: otherwise
    // the clip would show "off_empty" and `EVENT_FULL_OFF` would not be sent.
    setFull(full_);
    if (self_switch) {
        funcLater(
            [this] {
                // The flags are set without `setFull`, so the clip keeps its frame;
                // `showClickable` must follow them, since the glow depends on `isOff`.
                isOff = false;
                full_ = true;
                showClickable();
            },
            REFILL_S);
    }
    if (isOff && full_) pourOut();
}

void MovingTank::setFull(bool full) {
    showClickable();
    full_ = full;
    if (!isOff) {
        myMC->gotoAndStop(full ? "full" : "empty");
        if (full && creature_) dropLeaves();
        return;
    }
    myMC->gotoAndStop("empty");  // so that the pouring plays from its beginning
    myMC->gotoAndStop(full ? "off_full" : "off_empty");
    if (full) physWorld->dispatchEvent(EVENT_FULL_OFF, TextEvent(MyFunc::numberText(x())));
}

void MovingTank::showClickable() {
    // The tank does not follow the pointer, so it must not be marked as hovered.
    Base::setButtonMode(self_switch);
    filters.clear();
    if (Game::isWebLayout && self_switch && !isOff) filters.push_back(GLOW);
}

void MovingTank::showClickHint(bool on) {
    if (DisplayObject* tip_click_mc = myMC->child("tip_click_mc")) tip_click_mc->visible = on;
}

void MovingTank::dropLeaves() {
    // A second filling may come before the last leaves have finished, and `leaves_` holds one
    // clip.
    if (leaves_) leaves_->removeFromParent();
    leaves_ = addChildExt(physWorld, makeClip("mc_leaves"), x() + LEAVES_OFFSET.x, y() + LEAVES_OFFSET.y);
    MovieClip* in_mc = leaves_->clip("in_mc");
    addRemFrameScript(in_mc, in_mc->totalFrames(), true, [this] { leaves_->removeFromParent(); });
    playSoundHere("hit_apple");
}

void MovingTank::feed() {
    // The tank must be less than 5 pixels from a point 45 to the left of the creature: for a
    // creature at x 300, between 250 and 260. Each feeding empties the tank, so the second needs
    // another filling.
    if (!full_ || feedings_ >= MAX_FEEDINGS || std::abs(x() - (creature_->x() + BEAK_OFFSET)) >= BEAK_REACH) return;
    ++feedings_;
    setFull(false);
    creature_->showAnimation(Character::_STAND);
    creature_->die(this);
    Game::iAm->playSound("water_splash1 delay=1.3", creature_->x() + SPLASH_OFFSET);
    creature_->playSoundHere("papuas_eat offset=0.2");
}

void MovingTank::pourOut() {
    // Written directly, because `setFull(false)` would replace the pouring picture with
    // "off_empty".
    full_ = false;
    playSoundHere(sndOut);
    for (CharacterOther* victim : drownable_) {
        // The reach is `DX` to either side, and those already killed are passed over so that they
        // do not die twice.
        if (!victim->killed && std::abs(victim->x() - x()) < DX) drown(*victim);
    }
}

void MovingTank::drown(CharacterOther& victim) {
    victim.die(this);
    victim.showAnimation("killed_water");

    const bool runs = victim.classS == "blackman4";
    // There is one handle for the steps, so the earlier loop must end before it is overwritten.
    // With several victims the last one's sound and delay hold.
    stopSteps();
    steps_ =
        Game::iAm->playSound(runs ? "papuas_run_loop vol=2" : "step1_loop delay=1 vol=2", victim.x(), {.loop = true});
    stepTimer_.setDelay(runs ? RUN_AWAY_MS : WALK_AWAY_MS);
    stepTimer_.restart();
}

void MovingTank::stopSteps() {
    Game::_stopSound(std::exchange(steps_, nullptr));
}

}  // namespace kibbo
