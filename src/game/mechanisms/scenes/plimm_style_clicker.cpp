/*
 * Gives subclasses the frame for a scene that the player moves on by clicking. They register
 * children with `setClicker`, and a click on one reaches their `onClick`; `isPointerOnClicker`
 * searches the same map, so that such a press is not passed on to the level. The scene runs
 * through `onEF` until `finishAll` ends it.
 */
#include "game/mechanisms/scenes/plimm_style_clicker.h"

#include <stdexcept>

#include "engine/display/stage.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {

CharacterHero* PlimmStyleClicker::appearRealKibbo(std::string_view tag, Point point, PhysicsWorld* world) {
    auto* hero = dynamic_cast<CharacterHero*>(Generator::generateMc(world, tag, point.x, point.y));
    if (hero) hero->lateInit();
    return hero;
}

PlimmStyleClicker::PlimmStyleClicker(std::string_view tag) : PhysicsMovie(tag) {
    setMouseEnbl(true);
}

void PlimmStyleClicker::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&PlimmStyleClicker::onEF, on);
    physWorld->addElementEvent(this, CLICK_REACT, on);
    physWorld->addElementEvent(this, FINISH_CLICKS, on);
    if (on) myMC->play();
}

bool PlimmStyleClicker::isPointerOnClicker() const {
    // A clicker that has left with its frames lies nowhere.
    return std::any_of(clickers.begin(), clickers.end(), [this](const auto& clicker) {
        return clicker.second->stage() && clicker.second->hitTestPoint(stage()->pointer(), true);
    });
}

void PlimmStyleClicker::onMDown() {
    if (isFinished || !isPointerOnClicker()) PhysicsMovie::onMDown();
}

// The map is keyed by the child's name, so registering one twice leaves a single entry. Switching
// it off undoes the button mode, the listener and the entry.
void PlimmStyleClicker::setClicker(std::string_view childName, bool on) {
    DisplayObject* clicker = myMC->child(childName);
    if (!clicker) return;
    clicker->setButtonMode(on);
    addRemEvList(clicker, CLICK, &PlimmStyleClicker::onClickerClick, on);
    if (on)
        clickers[clicker->name] = clicker;
    else
        clickers.erase(clicker->name);
}

Point PlimmStyleClicker::getPointFor(std::string_view) const {
    throw std::logic_error("create point");
}

void PlimmStyleClicker::finishAll() {
    // Tick and flag are settled before the event goes out, so its listeners already see a finished
    // scene.
    addRemFrameTick(&PlimmStyleClicker::onEF, false);
    isFinished = true;
    dispatchEvent(FINISH_CLICKS);
    onFinish();
}

}  // namespace kibbo
