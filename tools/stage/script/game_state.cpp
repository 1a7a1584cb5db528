/*
 * Answers a script's questions about the running game by reading the game's own global objects.
 * Most answers go through level(): outside a level, the lists of elements and heroes are empty,
 * there is no selected hero, and nobody is busy. Only AttemptWatch remembers anything, because a
 * level may leave the stage between two of its updates and take its outcome along.
 */
#include "stage/script/game_state.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/app/levels_info.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/switches/physics_wheel.h"
#include "game/screens/screen_credits.h"
#include "game/screens/screen_map.h"
#include "game/screens/screen_menu.h"

namespace stage {
namespace {

using kibbo::Game;
using kibbo::PhysicsMovie;
using kibbo::WorkZone;

WorkZone* level() {
    // The pointer alone is not enough: a level that is not on the stage does not count as the
    // current one.
    return WorkZone::iAm && WorkZone::iAm->stage() ? WorkZone::iAm : nullptr;
}

Outcome outcomeOf(const WorkZone& attempt) {
    if (attempt.levelComplete == WorkZone::Outcome::running) return Outcome::Undecided;
    // Whatever is neither running nor a win counts as lost.
    return attempt.levelComplete == WorkZone::Outcome::win ? Outcome::Won : Outcome::Lost;
}

/// A removed element stays in the level's list, parked outside the world. So is the body of a hand wheel.
bool isInPlay(const PhysicsMovie& element) {
    // An element without a body cannot be parked; being on the stage is enough for it.
    const bool parked = element.aBody && element.aBody->isFrozen();
    return element.stage() && (!parked || element.isFamily<kibbo::PhysicsWheel>());
}

bool isBusy(kibbo::CharacterHero* hero) {
    // A short drop, such as the one with which a level begins, is over before the state says anything of it.
    constexpr double DROPPING = 0.3;  // metres a second
    // Downwards is positive here, so only falling counts, not rising. A hero who stands without
    // ground under him and falls at 0.5 is busy; at 0.2 he is not, unless something below says so.
    const bool drops = hero->isStanding() && !hero->myGrounds1() && hero->aBody && hero->velocity().y > DROPPING;
    // A hero who has had no state since the level began has not landed yet, and takes no order until he does.
    const bool dropsIn = hero->state().empty() && hero->aBody && hero->myGroundsNil();
    return drops || dropsIn || hero->isGoing() || hero->isFlying() || hero->isPushing() || hero->isClimbing();
}

template <class Screen>
bool isShowing() {
    // Game::iAm must be set, which screenName() checks first. With no current screen the cast
    // gives null, hence false.
    return dynamic_cast<Screen*>(Game::iAm->currentScreen.get());
}

}  // namespace

bool isPhone() {
    return !Game::isWebLayout;
}

std::string screenName() {
    if (!Game::iAm) return "loading";
    // A level is asked for before the screens, so it wins whatever the current screen is.
    if (level()) return "level";
    if (isShowing<kibbo::ScreenMenu>()) return "menu";
    if (isShowing<kibbo::ScreenMap>()) return "map";
    return isShowing<kibbo::ScreenCredits>() ? "credits" : "other";
}

int entryNumber() {
    return Game::iAm ? Game::iAm->numberLevel : 0;
}

int lastEntry() {
    return Game::iAm && Game::iAm->levelsData ? Game::iAm->levelsData->lastEntry(Game::isDevelop) : 0;
}

// Chosen anew on each call: the level's layer of objects, else the current screen, else the stage.
// A point worked out before the screen changes therefore belongs to another space than one worked
// out after.
engine::DisplayObject& designSpace() {
    if (level()) return *level()->objectsMc;
    if (Game::iAm && Game::iAm->currentScreen) return *Game::iAm->currentScreen;
    return engine::runtime().stage();
}

Objects elementsTagged(const std::string& tag, std::optional<double> id) {
    Objects found;
    if (!level()) return found;
    for (PhysicsMovie* element : level()->physObjs) {
        // Without an id all elements of the tag match, in the level's order. The list holds plain
        // pointers, good only while those elements live.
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

// Goes from the most particular to the plainest: a character's current animation, an element's
// picture, then the object itself if it is a clip. A character without an animation falls back to
// its element's picture. The result may be null.
engine::MovieClip* clipOf(engine::DisplayObject& object) {
    const auto* character = dynamic_cast<kibbo::Character*>(&object);
    if (character && character->getAnimMc()) return character->getAnimMc()->i_mc;
    const auto* element = dynamic_cast<PhysicsMovie*>(&object);
    return element ? element->myMC.get() : object.asClip();
}

std::string stateOf(engine::DisplayObject& object) {
    const auto* character = dynamic_cast<kibbo::Character*>(&object);
    return character ? character->state() : "";
}

bool heroesAreBusy() {
    return level() && std::any_of(level()->vividi.begin(), level()->vividi.end(), isBusy);
}

bool levelIsFading() {
    // Below one frame a second no fade is reported, whatever tweens are running.
    if (!level() || engine::runtime().stage().frameRate() < 1) return false;
    return std::any_of(level()->children().begin(), level()->children().end(), [](engine::DisplayObject* child) {
        const bool isPaper = child->asClip() && child->asClip()->className() == "mc_layer";
        // The layer may stay among the children when its fade is over, so it counts only while
        // visible and with a tween on it.
        return isPaper && child->visible && engine::runtime().tweens.count(child) > 0;
    });
}

void AttemptWatch::update() {
    WorkZone* attempt = level();
    // An outcome left behind by a departed level goes before that of the present one. If a level
    // is won and replaced between two updates, this one gives Won, and the next gives Undecided
    // for the new level still running.
    outcome_ = left_.value_or(attempt ? outcomeOf(*attempt) : Outcome::Undecided);
    // Kept any longer, the old outcome would hide those of all later attempts.
    left_.reset();
    if (!attempt) return;
    // Reads the attempt through its own pointer, since level() may by then give another level or
    // none.
    attempt->listen(engine::REMOVED_FROM_STAGE, this, [this, attempt] { left_ = outcomeOf(*attempt); });
}

}  // namespace stage
