/*
 * Builds a hint from its level attributes and decides when it is seen. The constructor binds the
 * fields to attribute names; createMyObject then writes the caption, picks the variant, colours it
 * and shows or hides it. Later the events of heroes, switches, items and the exit lead to show,
 * which checks the layout, sets the visibility, starts the fade or the delay and sends other
 * groups away. The clip's own `visible` goes together with hiddenInReality, while the hint's
 * `visible` serves the delay and showInGame.
 */
#include "game/hints/tip.h"

#include <cmath>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/exits/exit.h"

namespace kibbo {
namespace {

constexpr double FADE_IN_SECONDS = 2;
constexpr double NEAR_DISTANCE_SQUARED = 30000;  // about 173 pixels
constexpr double PHONE_CAPTION_SCALE = 1.5;
constexpr double PHONE_SHADOW_BLUR = 3.5;  // design pixels
constexpr int ARROW_AFTER_CAPTION = 2;     // a value of `arrow`
constexpr double ARROW_GAP = 20;           // pixels
constexpr std::uint32_t LIGHT_COLOUR = 0xFFFFFF;
constexpr std::uint32_t DARK_COLOUR = 0x333333;

std::string replaced(std::string text, std::string_view what, char with) {
    // The search goes on behind the character just written, so a replacement is never searched
    // again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        text.replace(at, what.size(), 1, with);
    return text;
}

}  // namespace

void Tip::showControlsOfLayout(Container& picture, bool shown) {
    for (DisplayObject* child : picture.children()) {
        if (child->name == "web_mc") child->visible = shown && Game::isWebLayout;
        if (child->name == "phone_mc") child->visible = shown && !Game::isWebLayout;
        if (Container* inner = child->asContainer()) showControlsOfLayout(*inner, shown);
    }
}

Tip::Tip(std::string_view tag) : PhysicsMovie(tag), x_txt(myMC->childAs<TextField>("x_txt")) {
    setClassGeneral<Tip>();
    objInfoParams.add("vis", vis);
    objInfoParams.add("arrow", arrow);
    objInfoParams.add("colorVar", colorVar);
    objInfoParams.add("disap", disap);
    objInfoParams.add("specAct", specAct);
    objInfoParams.add("dist", dist);
    objInfoParams.add("charSel", charSel);
    objInfoParams.add("mob", mob);
    objInfoParams.add("delay", delay);
    objInfoParams.add("text", text);
    showControlsOfLayout(*myMC);
}

void Tip::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    for (const auto type : {CharacterHero::ONE_SELECTED, CharacterHero::SPECIAL_ACTION,
                            CharacterHero::SPECIAL_ACTION_END, CharacterHero::CLIMB})
        addRemEvList(physWorld, type, &Tip::onCharSelected, on);
    addRemEvList(physWorld, CharacterHero::MOVE, &Tip::onCharMove, on);
    addRemEvList(physWorld, WorkZone::EVENT_INVENTORY, &Tip::onItemTaken, on);
    addRemFrameTick(&Tip::onEF, on);
    listenToExit(on);
    // The fade is registered under `this`, so it can be taken off together with the listeners.
    if (!on) runtime().tweens.remove(this);
}

void Tip::createMyObject() {
    PhysicsMovie::createMyObject();
    writeCaption();
    if (arrow != 0) showVariant();
    // The arrow comes after both steps above: its place depends on the width of the written
    // caption, and the picture on the chosen frame.
    if (arrow == ARROW_AFTER_CAPTION && (!Game::isWebLayout || Game::partNo >= 4)) placeArrowAfterCaption();
    setColor();
    if (vis) {
        show(true, false);
    } else {
        hideInReality();
    }
    // The exit is known only from here on, so listening to it has to follow the lookup.
    if (id) exit_mc = physWorld->getPairById(this, "exit");
    listenToExit(true);
}

void Tip::showVariant() {
    myMC->gotoAndStop(arrow + 1);
    // The frame's pictures are new: they too show only the controls of the layout.
    showControlsOfLayout(*myMC);
}

void Tip::writeCaption() {
    // Double underscores go first, or each would end as two blanks: "a__b_c" becomes "a", a line
    // break, then "b c".
    if (hasText() && x_txt) x_txt->setText(replaced(replaced(text, "__", '\n'), "_", ' '));
    if (Game::isWebLayout || classS != "tip") return;
    myMC->setScale(PHONE_CAPTION_SCALE);
    filters = {Filter::dropShadow(0, 0, 0x222222, 0.9, PHONE_SHADOW_BLUR * Game::iAm->globalK, 10, 2)};
}

void Tip::placeArrowAfterCaption() {
    DisplayObject* arrow_mc = myMC->child("arrow_mc");
    if (!arrow_mc || !x_txt) return;
    const double unused = x_txt->width() - x_txt->textWidth();
    // In a turned field the unused width also has a vertical share. With a width of 200, a text of
    // 120 and a rotation of 30 degrees, x is 140 and y grows by 80 * 0.5 = 40.
    arrow_mc->setPosition(
        {x_txt->textWidth() + ARROW_GAP, arrow_mc->y() + unused * std::sin(toRadians(x_txt->rotation()))});
}

void Tip::setColor() {
    if (!Game::isWebLayout || colorVar == OWN_COLOURS) return;
    // In the colour of its letters, a caption's outline would run them together.
    if (x_txt) x_txt->filters.clear();
    MyFunc::recolour(colorVar == WHITE || colorVar == WHITE_WITH_GLOW ? LIGHT_COLOUR : DARK_COLOUR, myMC);
    if (colorVar == WHITE_WITH_GLOW) filters = {Filter::glow(0x000000, 1, 6, 1.1)};
}

bool Tip::suitsLayout() const {
    // Only the value of the opposite layout is refused, so any value outside `Layouts` suits both.
    return mob != (Game::isWebLayout ? PHONE_ONLY : WEB_ONLY);
}

void Tip::show(bool on, bool hideOthers) {
    // A hint for the other layout is hidden rather than left as it was, and it returns before it
    // can hide the others.
    on = on && suitsLayout();
    hideInReality(on);
    if (!on) return;
    showCool();
    if (hideOthers) hideOtherGroups();
}

void Tip::hideInReality(bool on) {
    myMC->visible = on;
    hiddenInReality = !on;
}

void Tip::showCool() {
    if (Game::isWebLayout) {
        // On the web the delay is part of the fade. Elsewhere the hint appears at once, or waits
        // unseen until simpleDelayShow.
        setAlpha(0);
        runtime().tweens.add(
            *this, this,
            {.alpha = 1, .seconds = FADE_IN_SECONDS, .delaySeconds = delay, .easing = Easing::easeOutBounce});
    } else if (delay != 0) {
        visible = false;
        funcLater([this] { simpleDelayShow(); }, delay);
    }
}

void Tip::hideOtherGroups() {
    for (Tip* other : physWorld->getInherited<Tip>()) {
        // Without an id a hint is a group of one, so other hints without an id give way too. The
        // call show(false) returns before it gets back here, so hints cannot hide each other in a
        // circle.
        const bool sameGroup = other == this || (id && other->id == id);
        if (other->isFamily<Tip>() && other->disap && !sameGroup) other->show(false);
    }
}

void Tip::onCharSelected(TextEvent& event) {
    if (event.text != charSel) return;
    // Such a hint ends here for every event of its hero, so it never reaches the show below.
    if (specAct == SPEC_HIDE_WHEN_CLIMB) {
        if (event.as(CharacterHero::CLIMB)) show(false);
        return;
    }
    const bool isAction = event.as(CharacterHero::SPECIAL_ACTION) != nullptr;
    // With `specAct` 0 the event must not be SPECIAL_ACTION; with any other value it must be. Only
    // the first match counts.
    if (wasSelected || isAction != (specAct != 0)) return;
    wasSelected = true;
    show(true);
}

void Tip::contactMySwitch(bool on, PhysicsSwitcher* /*switcher*/) {
    // The flag is shared with onCharSelected: whichever comes first uses it up, even a switch that
    // reports off.
    if (!std::exchange(wasSelected, true)) show(on);
}

void Tip::onItemTaken() {
    const PhysicsMovie* item = getWZ()->lastTookMc;
    if (id && item && item->id == id) show(true);
}

void Tip::listenToExit(bool on) {
    addRemEvList(
        exit_mc, Exit::VISIBLE, [this] { show(true); }, on);
}

bool Tip::isHeroNear() const {
    // Comparing squares saves the root: a hero 100 across and 100 down gives 20000 and is near,
    // 150 and 100 give 32500 and is not. Heroes in deep sleep do not count.
    for (const CharacterHero* hero : getWZ()->vividi) {
        const Point away = hero->position() - position();
        if (hero->_frame != CharacterHero::_DEEP_SLEEP && away.x * away.x + away.y * away.y < NEAR_DISTANCE_SQUARED)
            return true;
    }
    return false;
}

void Tip::onEF() {
    if (Game::isWebLayout) {
        // This sets the alpha of the clip, while showCool animates that of the hint itself, so the
        // two do not overwrite each other.
        if (isEdit || dist) myMC->setAlpha(isEdit || isHeroNear() ? 1 : 0);
    } else if (isEdit) {
        myMC->visible = true;
    }
}

void Tip::makeEditable() {
    // The base rewinds the clip, which would lose the arrow.
    const int frame = myMC->currentFrame();
    // The place is copied before the base call, and the arrow is looked up again by name
    // afterwards, because the old object may not outlast the rewind.
    const DisplayObject* oldArrow = myMC->child("arrow_mc");
    const Point arrowPlace = oldArrow ? oldArrow->position() : Point{};
    PhysicsMovie::makeEditable();
    myMC->gotoAndStop(frame);
    if (DisplayObject* arrow_mc = myMC->child("arrow_mc")) arrow_mc->setPosition(arrowPlace);
    onEdit();
    visible = myMC->visible = true;
    isEdit = true;
}

}  // namespace kibbo
