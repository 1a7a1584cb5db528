/*
 * Carries a character that has an arrival clip to (destX, destY). setEventListeners() fills anims
 * with the clips named in anims_s; a new contact then leads to beginTeleportation(), which hides
 * the traveller, moves him shortly after, and shows the clip after tInvis. The clip's last frame
 * calls onLastFrameInner(), which hides it and frees the traveller.
 */
#include "game/mechanisms/teleports/teleport.h"

#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

constexpr double AFTER_THE_STEP_SECONDS = 0.001;

}  // namespace

Teleport::Teleport(std::string_view tag) : PhysicsMovie(tag) {
    for (auto hero : {CharacterHero::KIBBO_MINI, CharacterHero::KIBBO_BIG, CharacterHero::KIBBO_SLIM}) {
        anims_s.emplace_back(hero);
    }
    objInfoParams.add("destX", destX);
    objInfoParams.add("destY", destY);
    objInfoParams.add("tInvis", tInvis);
}

void Teleport::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
    if (!on) return;
    for (const std::string& traveller : anims_s) {
        MovieClip* arrival = myMC->clip(traveller);
        // A name without a clip gets no entry, so that character is not carried.
        if (!arrival) continue;
        arrival->stop();
        arrival->visible = false;
        anims[traveller] = arrival;
    }
}

MovieClip* Teleport::anim(const Character& character) const {
    const auto found = anims.find(character.classS);
    return found == anims.end() ? nullptr : found->second.get();
}

void Teleport::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    if (!isAdd) return;
    if (other->isFamily<CharacterHero>() || other->isFamily<CharacterOther>() || other->isFamily<Character>()) {
        beginTeleportation(other, contact);
    }
}

void Teleport::beginTeleportation(PhysicsMovie* element, EventAddContact&) {
    Character* character = Character::getChar(element);
    MovieClip* arrival = character ? anim(*character) : nullptr;
    // A visible clip means that its traveller is still arriving, so a further contact is ignored.
    if (!arrival || arrival->visible) return;

    funcLater([this, arrival] { showAnim(arrival); }, tInvis);
    addRemFrameScript(arrival, arrival->totalFrames(), true,
                      [this, arrival, character] { onLastFrameInner(arrival, character); });
    charMove(character, false);
    // The move waits for a later call instead of running inside the contact callback.
    funcLater([this, character] { character->setPos(Point{destX, destY}); }, AFTER_THE_STEP_SECONDS);
    onBeginTeleportation(arrival, character);
}

void Teleport::showAnim(MovieClip* arrival) {
    arrival->visible = true;
    arrival->gotoAndPlay(1);
}

void Teleport::onLastFrameInner(MovieClip* arrival, Character* character) {
    // Removed before the next trip, whose script is bound to its own character.
    addRemFrameScript(arrival, arrival->totalFrames(), false);
    arrival->stop();
    arrival->visible = false;
    charMove(character, true);
}

void Teleport::charMove(Character* character, bool free) {
    auto* hero = dynamic_cast<CharacterHero*>(character);
    // For a character who is no hero, visibility and the standing state are all that changes;
    // canMove and the ladder wait belong to heroes.
    if (!hero) {
        character->visible = free;
        character->setState(Character::_STAND);
        return;
    }
    // A hidden hero keeps his state, so he is shown before it is set, and hidden after.
    hero->canMove = free;
    if (free) hero->setVisible(true);
    hero->setState(free ? Character::_STAND : CharacterHero::_WAIT_LADDER);
    hero->setVisible(free);
}

}  // namespace kibbo
