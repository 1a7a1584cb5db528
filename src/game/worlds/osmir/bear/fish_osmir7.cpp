/*
 * Reads the fish's clip frame by frame: the labels set its sounds and whether it can be taken, and
 * the base's onEF runs only while it can. Taking it brings up a help panel 2 seconds later.
 */
#include "game/worlds/osmir/bear/fish_osmir7.h"

#include "game/hints/window_help.h"

namespace kibbo {
namespace {

constexpr double LESSON_DELAY_SECONDS = 2;
constexpr int THROW_LESSON = 3;

}  // namespace

FishOsmir7::FishOsmir7(std::string_view tag) : SpecialAction(tag), in_mc(myMC->clip("in_mc")) {
    setClassGeneral<SpecialAction>();
}

void FishOsmir7::onEF() {
    if (!vis) return;
    const std::string_view label = in_mc->currentLabel();
    // currentLabel stays the same until the next label, so the frames are compared: a label on
    // frame 12 acts on 12, not on 13.
    if (in_mc->labelFrame(label) == in_mc->currentFrame()) onLabel(label);
    if (catchable_) SpecialAction::onEF();
}

void FishOsmir7::onLabel(std::string_view label) {
    if (label == "out" || label.starts_with("jump")) {
        playSoundHere("fish_outside_j");
    } else if (label.starts_with("shown")) {
        catchable_ = true;
    } else if (label.starts_with("in")) {
        playSoundHere("fish_inside_j");
        catchable_ = false;
    }
}

bool FishOsmir7::whenTook(CharacterHero* hero) {
    funcLater([this] { showThrowLesson(); }, LESSON_DELAY_SECONDS);
    return SpecialAction::whenTook(hero);
}

void FishOsmir7::showThrowLesson() {
    for (WindowHelp* panel : physWorld->getInherited<WindowHelp>()) {
        if (panel->subHelp == THROW_LESSON) return panel->show(true, false);
    }
}

}  // namespace kibbo
