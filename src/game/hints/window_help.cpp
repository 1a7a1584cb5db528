/*
 * Plays one of three lesson clips on a panel that holds the pointer while it is open. Both opening
 * and closing go through show, which turns away a panel that would stay unseen or was shown
 * before. Opening sets mouseWindow and waits for the end of the lesson to reveal go_btn; closing
 * stops the lesson and lets releaseTimer clear mouseWindow.
 */
#include "game/hints/window_help.h"

#include <stdexcept>
#include <string>

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr std::array CLICK_LABELS{"select", "action", "end_action"};

}  // namespace

WindowHelp::WindowHelp(std::string_view tag) : Tip(tag) {
    setMouseEnbl(true);
    findParts();
    objInfoParams.add("subHelp", subHelp);
}

void WindowHelp::findParts() {
    Container* all = myMC->clip("all_mc");
    if (!all)
        throw std::runtime_error("frame " + std::to_string(myMC->currentFrame()) + " of the help panel has no all_mc");
    // This runs in the constructor and again after a change of frame, when the references must
    // point to the new frame's parts and its go_btn must be hidden anew.
    getMyMcsPropertiesFrom(all, {{"anim1_mc", anims[0]},
                                 {"anim2_mc", anims[1]},
                                 {"anim3_mc", anims[2]},
                                 {"exit_btn", exit_btn},
                                 {"go_btn", go_btn}});
    go_btn->visible = false;
}

/// A level may draw its own lessons on a frame of the panel: the lessons and buttons are then those of that frame.
void WindowHelp::showVariant() {
    Tip::showVariant();
    findParts();
}

void WindowHelp::setEventListeners(bool on) {
    Tip::setEventListeners(on);
    addRemFrameTick(&WindowHelp::playClicks, on);
}

void WindowHelp::createMyObject() {
    if (Game::partNo <= 2) vis = true;
    Tip::createMyObject();
    chooseAnimation();
}

void WindowHelp::chooseAnimation() {
    // The choice is made once, by whichever comes first: open, during the base's createMyObject,
    // or the call after it.
    if (anim_mc) return;
    // Values out of range take the nearest lesson: 0 gives the first clip, 7 the third.
    anim_mc = anims[std::clamp(subHelp, 1, int(anims.size())) - 1];
    for (MovieClip* anim : anims) {
        anim->stop();
        anim->visible = anim == anim_mc;
    }
}

void WindowHelp::show(bool on, bool hideOthers) {
    // A panel that nobody can see could never be closed, and would hold the pointer for good.
    if (on && (!suitsLayout() || !visible)) return hideInReality();
    if (on && wasShown) return;
    Tip::show(on, hideOthers);
    if (on) {
        // Before a lesson is chosen there is nothing to stop.
        open();
    } else if (anim_mc) {
        close();
    }
}

void WindowHelp::showInGame(bool on) {
    Tip::showInGame(on);
    // Closing an open panel here also frees the pointer, which hiding alone would not do.
    if (!on && !hiddenInReality) show(false);
}

void WindowHelp::open() {
    wasShown = true;
    chooseAnimation();
    addRemWaitingEnd(
        anim_mc,
        [this] {
            go_btn->visible = true;
            addRemWaitingEnd(anim_mc, {}, false);
        },
        true);
    parent()->addChild(this);
    physWorld->mouseWindow = true;
}

void WindowHelp::close() {
    anim_mc->stop();
    releaseTimer.restart();
    setEventListeners(false);
}

void WindowHelp::onMyBtnClick(DisplayObject* clicked) {
    if (clicked != go_btn && clicked != exit_btn) return;
    show(false, false);
    setMouseEnbl(false);
}

void WindowHelp::playClicks() {
    // An animation frame that lasts several ticks is heard once.
    if (!anim_mc || anim_mc->currentFrame() == heardFrame) return;
    heardFrame = anim_mc->currentFrame();
    for (const char* label : CLICK_LABELS) {
        if (anim_mc->labelFrame(label) == heardFrame) Game::iAm->playSound("click_sound vol=1");
    }
}

void WindowHelp::makeEditable() {
    Tip::makeEditable();
    visible = false;
}

}  // namespace kibbo
