/*
 * Runs a gang that acts as one. The first member to be disturbed dispatches BEGIN_SHOOTING, which
 * every member listens for. Contacts add wounds until die is called, and the last death starts the
 * finale if the level has one. die can be called again on a dead man, so some of its steps run at
 * each call and others only at the death itself.
 */
#include "game/worlds/osmir/sushi_bar/mafia_osmir3.h"

#include <algorithm>
#include <array>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/hints/tip.h"
#include "game/level/work_zone.h"
#include "game/worlds/osmir/sushi_bar/clip_scripts.h"
#include "game/worlds/osmir/sushi_bar/lamp_osmir3.h"
#include "game/worlds/osmir/sushi_bar/ninja_window_osmir3.h"
#include "game/worlds/osmir/sushi_bar/roll_osmir3.h"

namespace kibbo {
namespace {

constexpr double WOUNDING_SPEED = 4;  // metres a second, rightwards or downwards
constexpr int WOUNDS_BORNE = 5;
constexpr std::string_view KILLED_BY_LAMP = "killed_lamp";

struct Member {
    int frameShoot;
    IdleLoop idle;
    bool hasLampAnim = false;
};

constexpr IdleLoop MUNCHING{{20, 20, 50}, 55, 13};
constexpr IdleLoop TOSSING_A_COIN{{28, 30, 45}, 51, 13};
constexpr IdleLoop SIPPING{{22, 23, 43}, 48, 10};

constexpr std::array<Member, 4> GANG{{{13, MUNCHING, true}, {10, TOSSING_A_COIN}, {13, SIPPING}, {17, TOSSING_A_COIN}}};

}  // namespace

MafiaOsmir3::MafiaOsmir3(std::string_view tag) : CharacterOther(tag) {
    // A tag ending in 1 takes the first entry; a last character outside 1 to 4 makes at() throw.
    // The tag must not be empty.
    const Member& member = GANG.at(tag.back() - '1');
    setClassGeneral<CharacterOther>();
    staticChar = true;
    hasLampAnim = member.hasLampAnim;
    frameShoot = member.frameShoot;
    animParams.emplace(KILLED_BY_LAMP, PLAY_AND_HOLD);
    setState(_STAND);
    playIdleLoop(*ani_mc->get_inner_mc(), member.idle);
}

void MafiaOsmir3::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    addRemEvList(physWorld, BEGIN_SHOOTING, &MafiaOsmir3::onBeginShooting, on);
}

void MafiaOsmir3::onContactMe(PhysicsMovie* other, EventAddContact&, bool isAdd) {
    auto* roll = dynamic_cast<RollOsmir3*>(other);
    const bool isLamp = dynamic_cast<LampOsmir3*>(other) != nullptr;
    // The event takes the gang from _STAND to _SHOOT, so later touches do not raise the alarm
    // again.
    if (state() == _STAND && (roll || isLamp || other->isFamily<CharacterHero>())) raiseAlarm();

    const bool canWound = isAdd && (isLamp || (roll && roll->canBeat));
    // The signs count: a velocity of (5, 0) wounds, but (-10, 3) does not, as its greater
    // component is 3.
    if (canWound && std::max(other->velocity().x, other->velocity().y) > WOUNDING_SPEED) {
        ++kDamage;
        showWounds(kDamage);
        if (roll) roll->canBeat = false;
    }
    // The sixth wound kills. He is passed as his own killer, so this call never chooses the lamp
    // animation.
    if (kDamage > WOUNDS_BORNE) die(this);
}

void MafiaOsmir3::showWounds(int count) {
    // Frame 1 stands for no wounds; three wounds show frame 4, and from five on it stays at frame
    // 6.
    myMC->clip("wounds_mc")->gotoAndStop(1 + std::min(count, WOUNDS_BORNE));
}

void MafiaOsmir3::raiseAlarm() {
    physWorld->dispatchEvent(BEGIN_SHOOTING);
    Game::_stopSound(Game::iAm->sound_fon);
    getWZ()->playFonSound("fon_restoraunt_stereo_loop_j");
}

void MafiaOsmir3::die(PhysicsMovie* killer, const std::string& sound) {
    // One blow of a fallen lamp can kill twice, as his last wound and by its own rule.
    const bool wasAlive = !killed;
    if (wasAlive) CharacterOther::die(killer, sound);
    // His hearts and the rolls on his suit told how much more he could take; a fallen man needs neither.
    myMC->clip("wounds_mc")->visible = false;
    // Whoever has felled one of them needs no more teaching.
    for (Tip* tip : physWorld->getInherited<Tip>()) tip->show(false);
    // This does not depend on wasAlive: when a lamp's blow has already killed him as his last
    // wound, the lamp's own call still brings up its animation.
    if (hasLampAnim && dynamic_cast<LampOsmir3*>(killer)) showAnimation(KILLED_BY_LAMP);
    if (!wasAlive || !isGangBeaten()) return;

    getWZ()->showVictoryVividi();
    if (const auto finales = physWorld->getClassG<NinjaWindowOsmir3>(); !finales.empty()) finales.front()->run();
}

bool MafiaOsmir3::isGangBeaten() const {
    const std::vector<MafiaOsmir3*> gang = physWorld->getInherited<MafiaOsmir3>();
    return std::all_of(gang.begin(), gang.end(), [](const MafiaOsmir3* member) { return member->killed; });
}

}  // namespace kibbo
