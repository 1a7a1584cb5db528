/*
 * Leads the heroes through a chain of items, one generator at a time. The first showAngry, from a
 * hero coming near, starts the partner generator; each inventory event then starts the next one by
 * number, or opens the exit after a delay when no such generator exists.
 */
#include "game/characters/collecting_char.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/exits/exit.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {
namespace {

constexpr double NOTICE_DISTANCE = 100;  // pixels, across
constexpr int FRAMES_BETWEEN_LOOKS = 5;
constexpr std::string_view GENERATOR = "generator";

}  // namespace

CollectingChar::CollectingChar(std::string_view tag) : CharacterOther(tag) {
    ani_mc->staticFrame = _STAND;
    jumpWhenIamAngry = false;
    staticChar = true;
    setState(_STAND);
}

void CollectingChar::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    addRemEvList(getWZ(), WorkZone::EVENT_INVENTORY, &CollectingChar::onInv, on);
}

void CollectingChar::onEF() {
    CharacterOther::onEF();
    // Frames count just while the standing label shows, so looks fall on the 5th, 10th and so on,
    // and pause during the angry animation.
    if (ani_mc->anim() != _STAND || ++framesStanding_ % FRAMES_BETWEEN_LOOKS != 0) return;
    for (CharacterHero* hero : getWZ()->vividi) {
        if (std::abs(hero->x() - x()) < NOTICE_DISTANCE) showAngry(hero);
    }
}

void CollectingChar::showAngry(CharacterHero* hero) {
    CharacterOther::showAngry(hero);
    generateFirst();
}

void CollectingChar::generateFirst() {
    // The flag is set before the search, so a missing partner is not looked for again.
    if (std::exchange(hasStarted_, true)) return;
    if (auto* generator = physWorld->getPairById<Generator>(this, GENERATOR)) start(*generator);
}

void CollectingChar::onInv(TextEvent& event) {
    if (event.text == die_element) showDie();
    ++itemsTaken_;
    // With idGeneratorsStart at 10, the second item asks for generator 12. The item named by
    // die_element counts too.
    if (auto* next = dynamic_cast<Generator*>(physWorld->getPairById2(itemsTaken_ + idGeneratorsStart, GENERATOR)))
        start(*next);
    else
        showExitSoon();
}

void CollectingChar::start(Generator& generator) {
    generator.contactMySwitch(true, nullptr);
    onShowNewGenerator(&generator);
}

void CollectingChar::showExitSoon() {
    funcLater([this] { openExit(); }, exit_delay / 1000);
}

void CollectingChar::openExit() {
    const std::vector<Exit*> exits = physWorld->getInherited<Exit>();
    if (exits.empty()) return;
    exits[0]->contactMySwitch(true, nullptr);
    if (soundForExit && !isNone(item_sound))
        exitLoop_ = Game::iAm->playStopLoop(true, exitLoop_, item_sound, exits[0]->x());
}

}  // namespace kibbo
