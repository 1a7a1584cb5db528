// Which hero takes the player's commands, and the marks that show it.

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr Point MARK_SCALE{3, 0.5};  // lays a round icon flat on the ground
constexpr double GROUP_MARK_ALPHA = 0.75;

}  // namespace

Ref<MovieClip> CharacterHero::makeIcon(std::string_view label) {
    Ref<MovieClip> icon = makeClip("mc_actions_ico");
    icon->gotoAndStop(label);
    icon->mouseChildren = false;
    return icon;
}

// Each mark goes in at the index of myMC, so it lies behind the hero. cur_mc and onePlace_mc are
// switched by visible, but hello_cur_mc only by its alpha, which is why it starts at 0 and is not
// hidden.
void CharacterHero::createMarks() {
    const auto addMark = [this](std::string_view label) {
        Ref<MovieClip> mark = makeIcon(label);
        mark->setScaleX(MARK_SCALE.x);
        mark->setScaleY(MARK_SCALE.y);
        mark->mouseEnabled = false;
        mark->child("down_mc")->visible = false;
        addChildAt(mark, childIndex(myMC));
        return mark;
    };
    cur_mc = addMark("one");
    cur_mc->visible = false;
    hello_cur_mc = addMark("hello");
    hello_cur_mc->setAlpha(0);

    onePlace_mc = makeClip("mc_kibboOnePlace");
    onePlace_mc->visible = onePlace_mc->mouseChildren = false;
    onePlace_mc->setAlpha(0);
    addChildAt(onePlace_mc, childIndex(myMC));

    specAct_mc = addChild(make<Container>());
    specAct_mc->visible = false;
    act_plate_mc = addChild(make<Container>());
    act_plate_mc->visible = false;
}

// A busy mouse blocks selecting but not deselecting. Selecting deselects the other heroes through
// this same method; those calls pass false, so they go no deeper.
void CharacterHero::setSelected(bool on) {
    if (on && physWorld->mouseBusy) return;
    const bool changed = std::exchange(_isSelected, on) != on;
    specAct_mc->visible = on;
    setActPlateVisible(actionCanBe());
    if (on) {
        moveForwardLayer();
        for (CharacterHero* other : workZone->vividi) {
            if (other != this && other->_isSelected) other->setSelected(false);
        }
        workZone->currentKibbo = this;
    }
    if (changed) setCurVis();
    if (on) showPointerHint();
}

void CharacterHero::setOneSelected(bool on) {
    // The old holder is cleared before the new value is set. The order matters when the holder is
    // this hero: the other way round he would lose the flag just given to him.
    if (CharacterHero* holder = *oneKibbo) holder->_isOneSelected = holder->onePlace_mc->visible = false;
    _isOneSelected = onePlace_mc->visible = on;
    *oneKibbo = on ? this : nullptr;
    if (on) announce(ONE_SELECTED);
}

// One holder at a time, as in setOneSelected, with the same event. Clearing announces nothing.
void CharacterHero::setActionSelected(bool on) {
    if (CharacterHero* holder = *activeKibbo) holder->_isActionSelected = false;
    _isActionSelected = on;
    *activeKibbo = on ? this : nullptr;
    if (on) announce(ONE_SELECTED);
}

// Swaps places with the topmost hero and leaves the rest of the layer alone. With heroes at 2, 5
// and 7, the one at 2 goes to 7 and the one at 7 drops to 2.
void CharacterHero::moveForwardLayer() {
    Container* layer = parent();
    if (!layer) return;
    CharacterHero* top = this;
    for (CharacterHero* other : workZone->vividi) {
        if (layer->childIndex(other) > layer->childIndex(top)) top = other;
    }
    if (top != this) layer->swapChildren(this, top);
}

/// Only the pointer hint shows the plate; here it is hidden, or made ready.
void CharacterHero::setActPlateVisible(bool on) {
    if (on == act_plate_mc->visible) return;
    if (on) return checkCurActivites();
    act_plate_mc->visible = false;
    if (act_mc) act_mc->visible = false;
}

// A hero who is not selected updates only his own cur_mc. The selected one also decides the group
// marks of all heroes: if he is _isOneSelected, only the hero under the pointer may get one;
// otherwise his dynamic group does, or he alone without a group, provided a hint is showing or the
// layout is not the web one.
void CharacterHero::setCurVis() {
    cur_mc->visible = _isOneSelected && _isSelected && !killed && isStanding();
    if (!_isSelected) return;

    // Put out everywhere first, or heroes who have left the group would keep their marks.
    for (CharacterHero* hero : workZone->vividi) hero->hello_cur_mc->setAlpha(0);
    if (_isOneSelected) {
        if (auto* hovered = dynamic_cast<CharacterHero*>(physWorld->objectUnderMouse)) hovered->showGroupKibbo();
    } else if (!mouse_.empty() || !Game::isWebLayout) {
        if (!myDynamicGroup) return showGroupKibbo();
        for (CharacterHero* member : myDynamicGroup->arr) member->showGroupKibbo();
    }
}

void CharacterHero::showGroupKibbo() {
    // cur_mc takes precedence, so a hero does not wear both marks. setCurVis therefore sets its
    // own cur_mc before it gets here.
    const bool shows = !cur_mc->visible && !killed && (isStanding() || isSpecialState()) && _frame != _WAKEUP;
    hello_cur_mc->setAlpha(shows ? GROUP_MARK_ALPHA : 0);
}

}  // namespace kibbo
