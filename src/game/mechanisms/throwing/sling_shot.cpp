/*
 * Turns the throwable into a fixed launcher: the aim creates a hidden stone, and the stone flies
 * in place of the slingshot. STATE_ACTION only starts the animation and the sound; the throw
 * itself waits for showRealStone, which the end of that animation calls. Each state change also
 * updates the hints and the clip's label.
 */
#include "game/mechanisms/throwing/sling_shot.h"

#include <pugixml.hpp>

#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double POWER = 1.3;
constexpr double TOUCH_ZONE_SCALE = 1.5;
constexpr double LOWEST_AIM_DEGREES = 30;
constexpr double STONE_BEHIND_PX = 20;
constexpr double RELOAD_SECONDS = 0.001;

// Makes the description the inside of a single empty XML element, so a bare tag works as well as a
// tag followed by attributes.
ElementRecord recordOf(const std::string& description) {
    pugi::xml_document document;
    document.load_string(("<" + description + "/>").c_str());
    return ElementRecord::of(document.first_child());
}

}  // namespace

SlingShot::SlingShot(std::string_view tag)
    : ItemThrow(tag),
      animation_(make<BaseAnimation1f>(myMC.get())),
      base_mc(myMC->clip("base_mc")),
      tip_click_mc(myMC->child("tip_click_mc")),
      tip_target_mc(myMC->child("tip_target_mc")) {
    setClassGeneral<ItemThrow>();
    power = POWER;
    isVertival = false;
    onThrowSound = false;
    animation_->endHandler = [this] { onEndAnim(); };
    showHintFor(STATE_NO);
    objInfoParams.add("vis_tips", vis_tips);
    objInfoParams.add("shoot_mc", shoot_mc);
}

void SlingShot::setEventListeners(bool on) {
    if (on && base_mc) increaseHitzone(TOUCH_ZONE_SCALE, TOUCH_ZONE_SCALE, base_mc->child("hit_mc"));
    ItemThrow::setEventListeners(on);
    addRemOverOutSetter(this, on);
}

void SlingShot::onMOverOutSet(MouseEvent& event) {
    ItemThrow::onMOverOutSet(event);
    const bool isOver = event.type == MOUSE_OVER.name;
    // Comes before the flag below, because a busy pointer blocks selection.
    if (isOver) ensureShooter();
    physWorld->mouseBusy = isOver;
}

/// Nobody can be selected while the pointer is busy here, so a player who comes here first, or whose hero stands
/// elsewhere, would get no answer: the pointer picks a hero who stands at the slingshot. One who is busy keeps his
/// turn.
void SlingShot::ensureShooter() {
    // With no current hero the search runs as well; if nobody suitable stands here, the selection
    // stays as it was.
    const CharacterHero* current = getWZ()->currentKibbo;
    if (current && (!current->isStanding() || current->hitTestObject(this))) return;
    for (CharacterHero* hero : getWZ()->vividi) {
        if (hero->isStanding() && hero->hitTestObject(this)) return hero->setSelected(true);
    }
}

void SlingShot::setFilters(std::vector<Filter> list) {
    if (base_mc) base_mc->filters = std::move(list);
}

void SlingShot::setTargetState(std::string_view next) {
    // For STATE_ACTION this reaches the onAction below, which plays the sound and does not throw.
    ItemThrow::setTargetState(next);
    if (next == STATE_TARGET) addStone();
    showHintFor(next);
    animation_->showAnimation(next, false);
    if (next == STATE_ACTION) onBeginAction();
}

void SlingShot::showHintFor(std::string_view state) {
    if (tip_click_mc) tip_click_mc->visible = vis_tips && state == STATE_READY;
    if (tip_target_mc) tip_target_mc->visible = vis_tips && state == STATE_TARGET;
}

void SlingShot::setThrowArrow(ThrowArrow* arrow) {
    ItemThrow::setThrowArrow(arrow);
    // The limits are in place before onMoveMouse runs, so its first update already has them.
    // Negative angles point up: by default the aim spans -60 to 30 degrees. The arrow must not be
    // null here.
    arrow->limitAngleUp = angleUp;
    arrow->limitAngleDown = LOWEST_AIM_DEGREES;
    arrow->onMoveMouse();
}

void SlingShot::addStone() {
    ElementRecord record = recordOf(getShootMc());
    record.set("x", MyFunc::numberText(x() - STONE_BEHIND_PX));
    record.set("y", MyFunc::numberText(y()));
    record.set("myDensity", "1");
    record.set("scaleX", MyFunc::numberText(shootScale));
    record.set("scaleY", MyFunc::numberText(shootScale));

    // ItemThrow::onAction throws realItem, so this assignment is what makes the stone fly and the
    // slingshot stay.
    realItem = stone_mc = physWorld->addPhysMovie(record, true);
    stone_mc->myAddMeInXml = false;
    // Asleep and hidden, the stone waits out the aim; a SlingShotStone also ignores contacts while
    // it is hidden, so it does not break before the shot.
    stone_mc->aBody->putToSleep();
    stone_mc->visible = false;
    stone_mc->lateInit();
}

void SlingShot::onAction() {
    if (throw_mc) throw_mc->throwSoundPlay();
}

void SlingShot::onEndAnim() {
    // The other states play their labels through the same animation, and their end must not shoot.
    if (animation_->anim() == STATE_ACTION) showRealStone();
}

void SlingShot::showRealStone() {
    if (stone_mc) stone_mc->visible = true;
    setTargetState(STATE_NO);
    // Ready comes by a delayed call, so that the throw below is made first and the next aim does
    // not replace realItem before it.
    if (always_available) funcLater([this] { setReady(); }, RELOAD_SECONDS);
    ItemThrow::onAction();
}

}  // namespace kibbo
