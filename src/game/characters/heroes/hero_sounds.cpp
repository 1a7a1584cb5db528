// The heroes' voices and steps.

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr int SLIM_VOICE = 1;
constexpr int BIG_VOICE = 2;
constexpr int MINI_VOICE = 3;
constexpr double SILENT_WALK = 30;   // px
constexpr double WIN_STAGGER = 0.1;  // seconds, so that three cheers do not sound as one

}  // namespace

// Any tag other than the big and the mini one gets the slim voice.
int CharacterHero::getVividIoundNum(std::string_view tag) {
    return tag == KIBBO_BIG ? BIG_VOICE : tag == KIBBO_MINI ? MINI_VOICE : SLIM_VOICE;
}

// The voice number ends the name: voice 2 with "jump" gives "kibb_jump2". Steps add the step type
// after it. An unknown kind gives an empty name.
std::string CharacterHero::getSound(int soundNumber, std::string_view kind) {
    const std::string voice = std::to_string(soundNumber);
    if (kind == "select") return "kibb_press" + voice;
    if (kind == "jump" || kind == "win" || kind == "fall") return "kibb_" + std::string(kind) + voice;
    if (kind == "go") return "kibb_step" + voice + *stepType;
    if (kind != "action" && kind != "end_action") return {};

    const bool begins = kind == "action";
    if (soundNumber == MINI_VOICE) return begins ? "kibb_couple" : "kibb_throw";
    // Hanging sounds like a pyramid in reverse.
    return begins == (soundNumber == BIG_VOICE) ? "kibb_pyramid" : "kibb_pyramid_down";
}

void CharacterHero::playWinSound(int soundNumber, double x) {
    const double delay = MyFunc::roundTo(randomFraction() * WIN_STAGGER, 1000);
    Game::iAm->playSound(getSound(soundNumber, "win") + " delay=" + MyFunc::numberText(delay), x);
}

void CharacterHero::playDeadSound(double x, std::string_view sound) {
    Game::iAm->playSound(sound.empty() ? "dead_sound offset=0.5" : sound, x);
}

void CharacterHero::playOuch() const {
    playMySound("kibb_oy" + std::to_string(mySoundNum));
}

// Each loop's handle is passed in and replaced by the one returned, so it must be stored every
// time. The last 30 px of a walk are silent: at x 100 a goal at 125 makes no steps, one at 140
// does until he is close. Pushing and climbing have no such limit, and pushing runs both loops.
void CharacterHero::updateLoops() {
    const bool walksFar = isGoing() && goPoint && std::abs(goPoint->x - x()) > SILENT_WALK;
    goSound =
        Game::iAm->playStopLoop(walksFar || isPushing() || isClimbing(), goSound, getSound(mySoundNum, "go"), x());
    pushSound = Game::iAm->playStopLoop(isPushing(), pushSound, "wood_rustling_loop", x());
}

}  // namespace kibbo
