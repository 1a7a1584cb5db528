/*
 * Takes a bubble through three phases, waiting, shown and done, with a single one-shot timer. When
 * it fires, nextPhase plays the next part of the clip, and on the way from waiting to shown it
 * starts the timer again. A hero's move enters the same path early through disappearNow. Whether
 * the bubble has played out or was skipped, appearPairTips follows.
 */
#include "game/hints/thought.h"

#include <algorithm>

namespace kibbo {
namespace {

constexpr std::string_view DISAPPEAR = "disappear";
constexpr double SMALLEST_LETTERS = 7;  // pixels
constexpr double ROOM_BELOW_TEXT = 20;  // pixels of the caption field

/// A thought that comes late stays less long.
double secondsShown(double delay) {
    // Delays up to 4 give 2 seconds and a delay of 6 gives 1. From 8 on the result is 0 or
    // negative, which startTimer raises to 0.
    return 4 - std::max(2.0, delay / 2);
}

}  // namespace

Thought::Thought(std::string_view tag) : Tip(tag), in1(myMC->clip("in1")) {
    setClassGeneral<Thought>();
    x_txt = in1->clip("in2")->childAs<TextField>("x_txt");
}

void Thought::setEventListeners(bool on) {
    Tip::setEventListeners(on);
    if (!on) timer.stop();
}

void Thought::createMyObject() {
    Tip::createMyObject();
    fitCaption();
    unmirrorCaption();
    in1->stop();
    startTimer(delay);
}

/// Shrinks the letters until the text fits its field, and moves it to the middle of the bubble.
void Thought::fitCaption() {
    const double room = x_txt->height();
    const auto needed = [this] { return x_txt->textHeight() + 2 * TextField::PADDING; };
    // Text that is still too tall at the smallest size stays so; the shift below is then negative
    // and moves the field up.
    for (TextFormat format = x_txt->format(); needed() > room && format.size > SMALLEST_LETTERS;) {
        --format.size;
        x_txt->setFormat(format);
    }
    x_txt->setY(x_txt->y() + (room - needed()) / 2);
    x_txt->setSize(x_txt->width(), needed() + ROOM_BELOW_TEXT);
}

void Thought::unmirrorCaption() {
    if (scaleX() < 0) {
        x_txt->setScaleX(-1);
        // A flip turns the field about its own origin, so it must move by its width to cover the
        // same place.
        x_txt->setX(x_txt->x() + x_txt->width());
    }
    if (scaleY() < 0) {
        x_txt->setScaleY(-x_txt->scaleY());
        x_txt->setY(x_txt->y() + x_txt->height() - ROOM_BELOW_TEXT);
    }
}

void Thought::startTimer(double seconds) {
    timer.setDelay(std::max(0.0, seconds) * 1000);
    timer.restart();
}

void Thought::nextPhase() {
    timer.stop();
    if (phase == Phase::waiting) {
        phase = Phase::shown;
        in1->gotoAndPlay(1);
        startTimer(secondsShown(delay));
    } else if (phase == Phase::shown) {
        phase = Phase::done;
        in1->gotoAndPlay(DISAPPEAR);
        appearPairTips();
    }
}

void Thought::disappearNow() {
    // nextPhase would bring a waiting bubble into view, so that one is hidden at once instead.
    if (phase != Phase::waiting) return nextPhase();
    hideInReality();
    appearPairTips();
}

void Thought::onEdit() {
    in1->gotoAndStop(DISAPPEAR);
    timer.stop();
}

}  // namespace kibbo
