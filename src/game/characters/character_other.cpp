/*
 * Runs a character that patrols, catches, shoots and dies by its attributes. createMyObject starts
 * the first leg; after that, statePostReaction turns a patroller round when it comes to stand,
 * arms the shot or halts it for a catch. Touches enter through onContactMe, which picks one
 * answer: die, attack the hero or turn back. Switching the listeners off releases the animation
 * handler, the shot and the walking sound.
 */
#include "game/characters/character_other.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double SLOWER_THAN_HEROES = 1.5;
constexpr double DEADLY_BOX_SPEED = 2;  // metres a second
constexpr double KILL_SOUND_PAUSE_MS = 2000;
constexpr double HEAD_ON = -0.5;  // the part of a contact normal that lies along the walk
constexpr int FIRST_PART_WITH_CENTRED_PATROLS = 4;

/// Stands for all three heroes in `dieFrom`, though the slim one's tag lacks the word.
constexpr std::string_view ANY_HERO = "kibbo";

bool holds(std::string_view tag, std::string_view word) {
    return tag.find(word) != tag.npos;
}

}  // namespace

CharacterOther::CharacterOther(std::string_view tag) : Character(tag) {
    objInfoParams.truncate(TRANSFORM_ATTRIBUTES);
    objInfoParams.add("rangeX", rangeX);
    objInfoParams.add("killing", killing);
    objInfoParams.add("dieFrom", dieFrom);
    objInfoParams.add("id", id);
    objInfoParams.add("heKills", heKills);
    objInfoParams.add("delKiller", delKiller);
    objInfoParams.add("start_frame", start_frame);
    objInfoParams.add("sndKill", sndKill);
    objInfoParams.add("sndShoot", sndShoot);
    startIndexForPanel = TRANSFORM_ATTRIBUTES;

    speed /= SLOWER_THAN_HEROES;
    tryJump = false;
    for (const std::string_view label : {_KILLED, _CATCH}) animParams.emplace(label, PLAY_AND_HOLD);
    for (const std::string_view label : {_ANGRY, _EAT}) animParams.emplace(label, PLAY_ONCE);
    ani_mc->onEndHandler = [this] { onEndAnim(); };
}

void CharacterOther::setEventListeners(bool on) {
    Character::setEventListeners(on);
    if (on) return;
    ani_mc->onEndHandler = nullptr;
    armShot(false);
    Game::_stopSound(std::exchange(goLoop_, nullptr));
}

void CharacterOther::createMyObject() {
    // goToSide measures centred legs from this point, so it is stored before the first leg starts.
    // start_frame comes last and so replaces the state which that leg has set.
    startX_ = x();
    Character::createMyObject();
    goToSide();
    if (DisplayObject* marker = myMC->child("shootLine_mc")) {
        marker->visible = false;
        line_.emplace(*this, *marker);
    }
    if (!isNone(start_frame)) setState(start_frame);
}

void CharacterOther::onEF() {
    Character::onEF();
    Game::setPanForSound(goLoop_, x());
}

void CharacterOther::onTimerDeleteShapes() {
    Game::_stopSound(std::exchange(goLoop_, nullptr));  // one that walks off the field never leaves the state "go"
    Character::onTimerDeleteShapes();
}

void CharacterOther::playIfAny(const std::string& request) const {
    if (!isNone(request)) playMySound(request);
}

// States.

bool CharacterOther::statePreReaction() {
    if (_state == _SHOOT) armShot(false);
    if (_state == _KILLED) playIfAny(sndKilled);
    goLoop_ = Game::iAm->playStopLoop(_state == _GO && !isNone(sndGo), goLoop_, sndGo, x());
    return true;
}

void CharacterOther::statePostReaction() {
    if (_state == _STAND) {
        // With a range, coming to stand means a leg is over and the next one begins the other way.
        // stopGoingRange therefore zeroes rangeX before it asks for this state.
        rangeX != 0 ? goAgain() : stopGliding();
    } else if (_state == _SHOOT) {
        armShot(true);
    } else if (_state == _CATCH) {
        stopPhysicsGo();
    }
}

void CharacterOther::showAngry(CharacterHero*) {
    if (_frame == _ANGRY) return;
    showAnimation(_ANGRY);
    playIfAny(sndAngry);
}

void CharacterOther::onEndAnim() {
    if (ani_mc->anim() == _ANGRY) showAnimation(_STAND);
}

// The patrol.

void CharacterOther::goToSide() {
    if (rangeX == 0) return;
    const bool centred = Game::partNo >= FIRST_PART_WITH_CENTRED_PATROLS;
    // With startX_ 300 and rangeX 200, centred legs end at 200 and 400. Otherwise a leg is
    // measured from where the character stands: left from 300 to 100, but if an obstacle turns it
    // back at 180 it next heads for 380, so the patrol can shift.
    go(Point{centred ? startX_ + curSide * rangeX / 2 : x() + curSide * rangeX, y()});
}

void CharacterOther::goAgain() {
    curSide = -curSide;
    goToSide();
}

void CharacterOther::stopGoingRange() {
    rangeX = 0;
    stopGliding();
}

void CharacterOther::stopGliding() {
    if (!aBody) return;
    setState(_STAND);
    stopPhysicsGo();
    wakeUp();
}

// Contacts.

bool CharacterOther::ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) {
    if (!collideChars && other->isFamily<CharacterHero>()) return false;
    // What it dies from strikes it wherever its body is drawn: its upper body too, which lets other things through.
    if (killing && mine != this && diesFrom(*other)) return true;
    return jumpingCharCollide(other, otherShape, mine);
}

// The order decides: a character busy with a catch neither dies nor attacks, and one whose dieFrom
// names the heroes dies at their touch instead of attacking. Turning back alone requires isAdd.
// Once hasKilled_ is set, heroes are no longer attacked.
void CharacterOther::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    Character::onContactMe(other, contact, isAdd);
    if (_state == _CATCH) {
        stopPhysicsGo();
    } else if (killing && diesFrom(*other)) {
        die(other);
    } else if (other->isFamily<CharacterHero>() && shouldKill(other) && !hasKilled_) {
        attack(dynamic_cast<CharacterHero*>(getChar(other)));
    } else if (isAdd && _state == _GO && contact.point.normal.x * speedVector.x <= HEAD_ON) {
        goAgain();
    }
}

bool CharacterOther::diesFrom(const PhysicsMovie& other) const {
    if (holds(other.classS, "box") && other.velocity().length() > DEADLY_BOX_SPEED) return true;
    if (dieFrom == ANY_HERO && other.isFamily<CharacterHero>()) return true;
    // The isNone test must come first, because an empty word is found in every tag and any touch
    // would then kill.
    return !isNone(dieFrom) && holds(other.classS, dieFrom);
}

void CharacterOther::attack(CharacterHero* hero) {
    dieChar(hero);
    // The hero's own die may spare it, so the outcome is read afterwards; a survivor can be
    // attacked again. The pause counts from the last sound: after one at 0 ms, a hit at 1500 is
    // silent and one at 2001 is heard.
    hasKilled_ = hero->killed;
    if (lastKillSoundMs_ && now() - *lastKillSoundMs_ <= KILL_SOUND_PAUSE_MS) return;
    lastKillSoundMs_ = now();
    playIfAny(sndKill);
}

void CharacterOther::dieChar(CharacterHero* hero) {
    hero->die(this);
}

void CharacterOther::die(PhysicsMovie* killer, const std::string& sound) {
    Character::die(killer, sound);
    // Entering this state plays sndKilled and, through cantChangeState, bars later changes. Just
    // the physics goes, so the death animation stays in view.
    setState(_KILLED);
    removeOnlyPhysics();
    if (!delKiller || !killer) return;
    killer->removeOnlyPhysics();
    killer->visible = false;
}

// Shooting.

void CharacterOther::armShot(bool on) {
    // Arming and disarming both look the frame up in frameShoot, so it must not change while the
    // shot is armed.
    addRemFrameScript(ani_mc->i_mc->clip("shooting_mc"), frameShoot, on, [this] {
        if (!killed) shootNow();  // a clip without the label "killed" goes on playing
    });
}

void CharacterOther::shootNow() {
    playIfAny(sndShoot);
    // Without a shootLine_mc in the clip, the shot is heard but hits nobody.
    if (!line_) return;
    for (CharacterHero* hero : getWZ()->vividi) {
        if (hero->killed || !line_->hits(*hero)) continue;
        charKillAnimation = CharacterHero::_ANGEL;
        hero->die(this);
    }
}

}  // namespace kibbo
