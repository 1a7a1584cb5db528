/*
 * Turns the physics world into a playable level with background, border, sounds, controls, heroes
 * and an ending. Switching the listeners on lets the base class build everything through the
 * initLevel here, and setUp then adds what needs a finished level. While it runs, each tick shakes
 * the screen if asked and updates the hero picker. The first accepted call of onCompleteLevel or
 * onLoose fixes the outcome and hands over to LevelEnd. Leaving by a fade takes two steps:
 * fadeOutExit notes the destination and afterFade goes there.
 */
#include "game/level/work_zone.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/app/tracking.h"
#include "game/characters/heroes/character_hero.h"
#include "game/characters/heroes/vividi_controller.h"
#include "game/frame/auto_delete_animation.h"
#include "game/frame/base_screen.h"
#include "game/frame/my_func.h"
#include "game/level/editor/level_editor.h"
#include "game/level/element_factory.h"
#include "game/level/hero_picker.h"
#include "game/level/level_end.h"
#include "game/level/level_hud.h"
#include "game/level/level_sounds.h"
#include "game/level/paper.h"

namespace kibbo {
namespace {

constexpr double shakePower = 2;  // pixels to each side
constexpr double MUSIC_FADE_SECONDS = 0.6;
constexpr Point TOOK_ITEM_PLACE{DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2 - 50};

// A wide phone crops the field; `m_y` says how far a level moves down to keep what matters in view.
constexpr double WIDE_RATIO = 1.4;
constexpr double PHONE_FIELD_HEIGHT = 487.5;
constexpr double PIXELS_PER_M_Y = 30;

/// A level whose background is not drawn yet, which only a developer can open, stands in the workshop's meadow.
Ref<MovieClip> makeBackground(int backFrame) {
    const std::string own = "fon" + std::to_string(backFrame);
    return makeClip(hasClip(own) ? own : "fon39");
}

}  // namespace

WorkZone::WorkZone(int entryNumber)
    : PhysicsWorld(entryNumber),
      paper_(std::make_unique<Paper>(*this, [this] { return afterFade(); })),
      picker_(std::make_unique<HeroPicker>(*this)),
      end_(std::make_unique<LevelEnd>(*this)) {
    addChild(makeClip("ClipWorkZone"));
    // With these, findNameClass turns "tip" into "el_tip" where the base class would give
    // "tip_clip".
    clipPrefix = "el_";
    clipPostfix.clear();
    contactFilter = SpecialContactFilter::ShouldCollide;
    editPanelElements = {"aBlock",    "aBlockR",     "aNotThrough", "aSwitch", "aBamboo", "aLadder",   "aWater",
                         "generator", "groupGround", "circle_tip",  "tip",     "thought", "jumpPoint", "aCable"};
}

WorkZone::~WorkZone() {
    if (iAm == this) iAm = nullptr;
}

void WorkZone::setEventListeners(bool on) {
    // onRestart raises isRetry before it changes the screen, so a retry does not renew the start
    // time.
    if (!isRetry) tBegin = now();
    // Comes before the base call, which builds the elements, so they can already reach this level.
    if (on) iAm = this;
    PhysicsWorld::setEventListeners(on);
    on ? setUp() : tearDown();
    addRemFrameTick(&WorkZone::onEF, on);
    stage()->listen(KEY_DOWN, picker_.get(), &HeroPicker::onKey, on);
    stage()->listen(KEY_UP, picker_.get(), &HeroPicker::onKey, on);
}

void WorkZone::initLevel() {
    PhysicsWorld::initLevel();
    if (Game::LevelFons->empty()) levelFonPublic()->addChild(makeBackground(levelN()));
    isComix = worldAttribute("comix") == "true";
    const std::string stepType = worldAttribute("stepType");
    // The value is shared by all heroes and outlives the level, so an entry without the attribute
    // must put the default back.
    CharacterHero::stepType = stepType.empty() ? "_loop" : stepType;
    if (!isComix) addBorder();
    for (PhysicsMovie* element : physObjs) {
        // Each one goes to the very bottom, so hidden elements end up behind the rest, the last of
        // them lowest.
        if (element->hiddenInReality && element->parent()) moveDownLayer(element);
    }
    if (!isComix) addChild(make<VividiController>(this));
}

void WorkZone::addBorder() {
    const std::string tag = worldAttribute("border");
    // The rounds of buildElements are over by now, so the border asks to be finished at once to
    // get its body.
    if (tag != "no_border") addPhysMovie(tag.empty() ? "border_for_all" : tag, true)->myAddMeInXml = false;
}

void WorkZone::setUp() {
    Game& game = *Game::iAm;
    sounds_ = std::make_unique<LevelSounds>(*this);
    if (isComix) game.currentScreen->setY(game.up);
    if (!Game::isWebLayout) placeOnPhoneScreen();
    hud_ = make<LevelHud>(*this);
    addMouseHelper();
    // Has to run before isRetry is cleared, because it reads the flag to leave retries out of the
    // count.
    trackStart();
    isRetry = false;
    addChild(game.copyr_btn);
    if (worldAttribute("showEffect") != "0") paper_->appear(true);
    // Sent last, so that listeners find the sounds, controls and mouse helper in place.
    dispatchEvent(INTERFACE_INITIALIZED);
}

void WorkZone::tearDown() {
    // Puts the screen back in its resting place if a shake is still going.
    shakeScreen(false);
    LevelSounds::stop();
    sounds_.reset();
    // Keeps a pending completion from firing on a level that has been left.
    timerToComplete.stop();
}

void WorkZone::placeOnPhoneScreen() {
    Game& game = *Game::iAm;
    if (!isComix) {
        // An m_y of 2 is 60 pixels, which at a scaleLevel of 1.2 moves the screen by 72. A missing
        // or unreadable value counts as 0.
        const double shift = PIXELS_PER_M_Y * MyFunc::toNumber(worldAttribute("m_y")).value_or(0);
        // Centres the zoomed field on the design height; a field taller than that gets a negative
        // y and loses the same amount at top and bottom before the shift.
        const double wideY = (DESIGN_HEIGHT - PHONE_FIELD_HEIGHT * game.scaleLevel) / 2 + shift * game.scaleLevel;
        game.currentScreen->setY(game.ratio > WIDE_RATIO ? wideY : game.up);
    }
    if (editor) {
        game.setBigButton(editor->editLevelBtn, true, 0.4, 0.6);
        editor->editLevelBtn->setScale(1);
    }
    // Without zoom the field keeps the place and the turn that PhysicsWorld::initLevel gave it.
    if (game.scaleLevel == 1) return;
    // An upside-down field must stay upside down, so it is turned again about the zoomed middle.
    field_mc->setPosition({});
    Game::zoomStageClip(field_mc, game.scaleLevel);
    if (gravityLevel < 0) {
        // Worked out before the turn, which overwrites the position. If zooming put the field at x
        // = -40, its turned corner belongs at DESIGN_WIDTH + 40.
        const Point corner = Point{DESIGN_WIDTH, DESIGN_HEIGHT} - field_mc->position();
        invertGravityClip(field_mc);
        field_mc->setPosition(corner);
    }
}

void WorkZone::addMouseHelper() {
    // In an upside-down level the helper goes into the field, so that it is turned along with it.
    mouseHelper_mc = (gravityLevel < 0 ? underObjsMc.get() : this)->addChild(makeClip("mc_jumpHelper"));
    // Takes no mouse input, since it follows the pointer and would otherwise catch the presses
    // meant for what lies beneath.
    mouseHelper_mc->visible = mouseHelper_mc->mouseEnabled = mouseHelper_mc->mouseChildren = false;
    stage()->startDrag(mouseHelper_mc, true);
}

void WorkZone::trackStart() {
    if (!isRetry && !isComix) Game::iAm->tracking().trackLevelStart();
    Game::iAm->trackAlert("> begin " + (isComix ? "comix" : "level " + std::to_string(levelN())));
}

Ref<PhysicsMovie> WorkZone::findClass(std::string_view tag) {
    return ElementFactory::makeElement(tag);
}

void WorkZone::onElementsEvent(Event& event) {
    if (const LevelScript script = ElementFactory::scriptOf(levelN()))
        script(*this, static_cast<PhysicsMovie&>(*event.currentTarget), event);
}

void WorkZone::onEF() {
    if (stagePointShake) {
        const auto offset = [] { return runtime().random.between(-shakePower, shakePower); };
        // The offset is added to the stored resting place, not to the current position, so the
        // screen stays within 2 pixels of it and does not drift.
        setPosition(*stagePointShake + Point{offset(), offset()});
    }
    picker_->tick();
}

void WorkZone::registerHero(CharacterHero* hero) {
    vividi.push_back(hero);
    // A second hero with the same tag replaces the first in this lookup, while vividi keeps both.
    vividiObj[hero->classS] = hero;
}

CharacterHero* WorkZone::hero(std::string_view tag) const {
    const auto found = vividiObj.find(tag);
    return found == vividiObj.end() ? nullptr : found->second;
}

CharacterHero* WorkZone::getNearestMouseKibbo() {
    return picker_->getNearestMouseKibbo();
}

void WorkZone::detectGroups(CharacterHero* near) {
    picker_->detectGroups(near);
}

void WorkZone::showVictoryVividi() {
    for (CharacterHero* hero : vividi) hero->showVictory(true, false);
}

double WorkZone::stageMouseX() const {
    return Game::iAm->mouse().x;
}
double WorkZone::stageMouseY() const {
    return Game::iAm->mouse().y;
}
double WorkZone::rootMouseX() const {
    return runtime().stage().pointer().x;
}
double WorkZone::rootMouseY() const {
    return runtime().stage().pointer().y;
}

void WorkZone::onCompleteLevel(bool victory, std::optional<double> delayMs) {
    // Once the outcome is fixed, later wins and losses are ignored, as is a call on a level that
    // is off the stage.
    if (levelComplete != Outcome::running || !stage()) return;
    // The outcome is a win even when victory is false, which only leaves out the heroes' show.
    levelComplete = Outcome::win;
    if (victory && !isComix) {
        for (CharacterHero* hero : vividi) {
            hero->setState(Character::_STAND);
            hero->showVictory(true, true);
        }
    }
    // A delay of zero or less moves on at once, and a missing one leaves the length of the wait to
    // LevelEnd.
    if (delayMs && *delayMs <= 0) return end_->proceed();
    end_->wait(delayMs);
}

void WorkZone::onLoose(bool withSound) {
    if (levelComplete != Outcome::running || !stage()) return;
    levelComplete = Outcome::loose;
    end_->wait(std::nullopt);
    if (withSound) Game::iAm->playSound("kibb_loser1");
}

void WorkZone::completeLevelLater(double delayMs) {
    timerToComplete.setDelay(delayMs);
    timerToComplete.start();
}

void WorkZone::fadeOutExit(bool goNext, std::optional<double> timeMs) {
    Game::iAm->musicFadeOut(MUSIC_FADE_SECONDS);
    paper_->appear(false, timeMs);
    closing = goNext ? Closing::toNextEntry : Closing::toMap;
}

// Runs as the paper's callback. With closing still at no, the fade was not a way out, so the level
// goes on and the result is false.
bool WorkZone::afterFade() {
    if (closing == Closing::toMap) onExit();
    if (closing == Closing::toNextEntry) onSkip();
    return closing != Closing::no;
}

void WorkZone::onRestart() {
    // The ending is called off first, so that it does not act after the restart.
    end_->abandon();
    isRetry = true;
    Game::iAm->goScreenGame();
}

void WorkZone::onExit() {
    end_->abandon();
    Game::iAm->goScreenMapNew();
}

void WorkZone::setPause(bool paused) {
    hud_->setPause(paused);
}

void WorkZone::playFonSound(std::string_view request) {
    LevelSounds::playFonSound(request);
}

// A call during a shake ends it and restores the position, whatever the argument. Only a call with
// on while the screen is still starts one, storing the place that onEF shakes around.
void WorkZone::shakeScreen(bool on) {
    if (stagePointShake) {
        setPosition(*std::exchange(stagePointShake, std::nullopt));
    } else if (on) {
        stagePointShake = position();
    }
}

void WorkZone::showTookItem(const std::string& item, PhysicsMovie* element) {
    const auto popUp = make<AutoDeleteAnimation>(Game::isWebLayout ? "mc_items_taken" : "mc_items_taken_mobile", item);
    const MovieClip* card = popUp->i_mc->clip("in_mc");
    MovieClip* picture = card ? card->clip("in2_mc") : nullptr;
    // The pop-up stays hidden when the card or the picture is missing, or has no frame for the
    // item; the item is still recorded.
    popUp->visible = picture && picture->gotoAndStop(item);
    popUp->mouseEnabled = popUp->mouseChildren = false;
    addChildExt(this, popUp, TOOK_ITEM_PLACE.x, TOOK_ITEM_PLACE.y);

    // Set before the event goes out, so its listeners can see which element was taken. Taking the
    // same item again leaves one entry in the inventory but repeats the event and the sound.
    lastTookMc = element;
    inventory.insert(item);
    dispatchEvent(EVENT_INVENTORY, TextEvent(item));
    Game::iAm->playSound("win_sound");
}

// Null until setUp has made the controls, so anything that runs during the build must allow for
// that.
DisplayObject* WorkZone::actions_btn() const {
    return hud_ ? hud_->actions_btn.get() : nullptr;
}

}  // namespace kibbo
