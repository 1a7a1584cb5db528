// What a hero shows: boredom, greeting, sleep, victory and death, on its main clip or on the part's own.

#include "game/app/game.h"
#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

// onBored draws from this list. _DONTKNOW is also in NEVER_BORED, so a timer that fires while
// _frame is still _DONTKNOW is ignored.
constexpr std::array BORED_LABELS{CharacterHero::_BORED, CharacterHero::_GLAD, CharacterHero::_SLEEP,
                                  CharacterHero::_DONTKNOW};
// Frames that onBored does not interrupt. It then returns before it restarts the timer, so another
// call has to start that again.
constexpr std::array NEVER_BORED{CharacterHero::_SAD, CharacterHero::_DONTKNOW, CharacterHero::_VICTORY,
                                 CharacterHero::_ANGEL};
constexpr int BOUNCE_FRAMES = 4;
constexpr double BOUNCE = 0.6;  // of a jump, sideways and up
constexpr double OUCH_PAUSE_MS = 500;

}  // namespace

// The clip's name joins classS, "_", the part's number and a suffix looked up by classS, so the
// second part gives classS + "_2" + suffix. The new clip starts hidden and the main one is shown;
// showAnimation swaps them when a label calls for it.
void CharacterHero::addAnimationsGamePart(bool withSound) {
    if (ani2_mc) ani2_mc->i_mc->removeFromParent();
    if (withSound) Game::iAm->playSound("win_sound");
    const std::string clip = classS + "_" + std::to_string(Game::partNo) + (*anims2_sub)[classS];
    ani2_mc = make<KibboAnim>(myMC->addChild(makeClip(clip)), true);
    ani2_mc->onEndHandler = [this] { onEndAnim(); };
    ani2_mc->setVisible(false);
    if (ani_mc) ani_mc->setVisible(true);
    switcher_contact_mc = myMC->child("in_mc");
}

// With no player given, the part's clip wins if it has the label, and the main clip is the
// fallback. Whichever plays, the other is hidden, so the hero is not drawn twice. With no clip
// left, as after dieWithAnimation, a call without a player does nothing and returns false.
bool CharacterHero::showAnimation(std::string_view label, KibboAnim* player) {
    if (!player) player = ani2_mc && ani2_mc->hasFrames.contains(label) ? ani2_mc : ani_mc;
    if (!player) return false;
    for (KibboAnim* each : {ani_mc.get(), ani2_mc.get()}) {
        if (each) each->setVisible(each == player);
    }
    return Character::showAnimation(label, player);
}

void CharacterHero::onEndAnim() {
    if (_frame == _FLATTEN2 || _frame == "with_fish") {
        showAnimation(_STAND);
    } else if (_frame == _WAKEUP) {
        dispatchEvent(EVENT_WAKING_UP);
    }
}

// In milliseconds: 3 to 5 seconds, drawn anew for each pause.
double CharacterHero::boredomDelay() {
    return runtime().random.between(3000, 5000);
}

void CharacterHero::onBored() {
    // The end of a pause starts the timer whatever the hero is doing.
    if (!isStanding() || MyFunc::hasArrElement(NEVER_BORED, _frame)) return;
    showAnimation(BORED_LABELS[MyFunc::random(BORED_LABELS.size())]);
    boredTimer.setDelay(boredomDelay());
    boredTimer.restart();
}

// Once showVictory has set levelFinished, a greeting may no longer replace what the hero shows.
void CharacterHero::hello() {
    if (levelFinished) return;
    // Otherwise a pause that is nearly over could cut the greeting short with a bored animation.
    if (isStanding()) boredTimer.restart();
    showAnimation(_STAND);  // so that a greeting that is showing begins again
    showAnimation(_HELLO);
    playActionSound("select");
}

void CharacterHero::wakeFromSleep() {
    _state = _STAND;  // past the veto that keeps a sleeper asleep
    showAnimation(_WAKEUP);
    if (Game::partNo <= 2) playMySound(getSound(mySoundNum, "select") + " delay=0.4");
}

// levelEnd is noted before the early return, so it counts even for a hero who is already cheering.
// With sound, _STAND is shown first so that _frame is no longer _VICTORY and the cheer begins
// again; without sound, a cheer that is showing is left alone.
void CharacterHero::showVictory(bool withSound, bool levelEnd) {
    if (levelEnd) levelFinished = true;
    if (withSound) showAnimation(_STAND);
    if (_frame == _VICTORY) return;
    showAnimation(_VICTORY);
    if (withSound) playWinSound(mySoundNum, x());
}

// The killer's own kill animation comes first, then being caught, and whatever is left only hurts:
// bounceOff clears killed again, so the hero lives on.
void CharacterHero::die(PhysicsMovie* killer, const std::string& sound) {
    if (killed) return;  // a deadly contact is reported in every step
    Character::die(killer, sound);
    const auto* character = dynamic_cast<CharacterOther*>(killer);
    if (!killer->charKillAnimation.empty()) {
        dieWithAnimation(*killer, sound);
    } else if (killer->isFamily<CharacterOther>() && (!character || character->heKills)) {
        beCaught(*killer);
    } else {
        // Leaves before the marks and the action plate are taken away, since this hero can still
        // be commanded.
        return bounceOff(*killer);
    }
    setCurVis();
    // setCurVis stops early for a hero who is not selected, so his group mark has to be put out
    // here.
    hello_cur_mc->setAlpha(0);
    setActPlateVisible(false);
}

void CharacterHero::dieWithAnimation(PhysicsMovie& killer, std::string_view sound) {
    halt();
    removeThrowArrow();
    removeOnlyPhysics();
    showAnimation(killer.charKillAnimation);
    playDeadSound(x(), sound);
    angelPoint = position();
    // Only after the kill animation has been started on them. From here on onContactMe returns at
    // its check of ani_mc.
    ani_mc = ani2_mc = nullptr;
    workZone->onLoose(false);
    if (dynamic_cast<CharacterOther*>(&killer)) addChildExt(parent(), makeClip("mc_flash"), x(), y());
}

void CharacterHero::beCaught(PhysicsMovie& killer) {
    halt();
    removeThrowArrow();
    bool isCarriedOff = true;
    if (auto* catcher = dynamic_cast<CharacterOther*>(&killer)) {
        catcher->setState(CharacterOther::_CATCH);
        // The label is the hero's class. Only if the catcher has shown it does the hero vanish; a
        // killer that is no CharacterOther object hides him in any case.
        isCarriedOff = catcher->showAnimation(classS);
        catcher->afterCatch(this);
    }
    if (isCarriedOff) setVisible(false);
    workZone->onLoose();
}

void CharacterHero::bounceOff(PhysicsMovie& killer) {
    auto* character = dynamic_cast<CharacterOther*>(&killer);
    if (character) character->showAngry(this);
    killed = false;
    if (character && !character->jumpWhenIamAngry) return;
    // A touch is reported in every step. Begun afresh each time, a bounce from beneath would never get him away.
    if (_frame == _FLY_KILL && isFlying() && framesFlying < BOUNCE_FRAMES) return;

    halt();
    // Away from the killer: with the killer at x 100 and the hero at 130 he goes right at 0.6, and
    // at equal x he goes left. The negative second value is upwards.
    jump(0, killer.x() < x() ? BOUNCE : -BOUNCE, -BOUNCE, true);
    // The repeat check above relies on this frame, so it is set only if the jump really took off.
    if (isFlying()) showAnimation(_FLY_KILL);
    // tSound moves only when a cry is played. Touches at 0, 300 and 600 ms cry at 0 and 600.
    if (tSound && now() - *tSound <= OUCH_PAUSE_MS) return;
    tSound = now();
    playOuch();
}

}  // namespace kibbo
