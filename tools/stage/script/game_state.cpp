#include "stage/script/game_state.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/screens/screen_credits.h"
#include "game/screens/screen_map.h"
#include "game/screens/screen_menu.h"

namespace stage {
namespace {

using kibbo::Game;
using kibbo::PhysicsMovie;
using kibbo::WorkZone;

WorkZone* level() {
    return WorkZone::iAm && WorkZone::iAm->stage() ? WorkZone::iAm : nullptr;
}

Outcome outcomeOf(const WorkZone& attempt) {
    if (attempt.levelComplete == WorkZone::Outcome::running) return Outcome::Undecided;
    return attempt.levelComplete == WorkZone::Outcome::win ? Outcome::Won : Outcome::Lost;
}

/// A removed element stays in the level's list, parked outside the world.
bool isInPlay(const PhysicsMovie& element) {
    return element.stage() && !(element.aBody && element.aBody->isFrozen());
}

template <class Screen>
bool isShowing() {
    return dynamic_cast<Screen*>(Game::iAm->currentScreen.get());
}

}  // namespace

bool isPhone() {
    return !Game::isWebLayout;
}

std::string screenName() {
    if (!Game::iAm) return "loading";
    if (level()) return "level";
    if (isShowing<kibbo::ScreenMenu>()) return "menu";
    if (isShowing<kibbo::ScreenMap>()) return "map";
    return isShowing<kibbo::ScreenCredits>() ? "credits" : "other";
}

int entryNumber() {
    return Game::iAm ? Game::iAm->numberLevel : 0;
}

engine::DisplayObject& designSpace() {
    if (level()) return *level()->objectsMc;
    if (Game::iAm && Game::iAm->currentScreen) return *Game::iAm->currentScreen;
    return engine::runtime().stage();
}

Objects elementsTagged(const std::string& tag, std::optional<double> id) {
    Objects found;
    if (!level()) return found;
    for (PhysicsMovie* element : level()->physObjs) {
        if (element->classS == tag && (!id || element->id == id) && isInPlay(*element)) found.push_back(element);
    }
    return found;
}

Objects heroes() {
    return level() ? Objects(level()->vividi.begin(), level()->vividi.end()) : Objects{};
}

engine::DisplayObject* selectedHero() {
    return level() ? level()->currentKibbo : nullptr;
}

std::string tagOf(engine::DisplayObject& object) {
    const auto* element = dynamic_cast<PhysicsMovie*>(&object);
    return element ? element->classS : "";
}

engine::MovieClip* clipOf(engine::DisplayObject& object) {
    const auto* element = dynamic_cast<PhysicsMovie*>(&object);
    return element ? element->myMC.get() : object.asClip();
}

std::string stateOf(engine::DisplayObject& object) {
    const auto* character = dynamic_cast<kibbo::Character*>(&object);
    return character ? character->state() : "";
}

bool heroesAreBusy() {
    return level() && std::any_of(level()->vividi.begin(), level()->vividi.end(), [](const kibbo::CharacterHero* hero) {
               return hero->isGoing() || hero->isFlying() || hero->isPushing() || hero->isClimbing();
           });
}

void AttemptWatch::update() {
    WorkZone* attempt = level();
    outcome_ = left_.value_or(attempt ? outcomeOf(*attempt) : Outcome::Undecided);
    left_.reset();
    if (!attempt) return;
    attempt->listen(engine::REMOVED_FROM_STAGE, this, [this, attempt] { left_ = outcomeOf(*attempt); });
}

}  // namespace stage
