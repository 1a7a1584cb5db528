/*
 * Moves a row of cards by shifting the strip's own x, where 0 shows the first card and each
 * `CARD_STEP` to the left passes one more. A press starts `follow` on each frame, and the release
 * ends it as a tap or a fling. Flings and arrow steps both go through `glideTo`, and `settle` then
 * works out the leftmost card from x again.
 */
#include "game/screens/level_strip.h"

#include <cmath>

#include "engine/display/stage.h"

namespace kibbo {
namespace {

constexpr Point FIRST_CARD{60, 185};
constexpr int IN_VIEW = 3;
constexpr double PRESS_DEPTH = 5;  // px
constexpr double TAP_SLACK = 2;    // px sideways
constexpr double FLING_MS = 100;   // a fling carries as far as the finger would have gone in this time
constexpr double GLIDE_SECONDS = 0.5;

/// The index at which the group of three that holds an entry begins.
int groupOf(int entryNumber) {
    // Integer division drops the rest: entry 5 gives 4 / 3 * 3 = 3.
    return std::max(0, entryNumber - 1) / IN_VIEW * IN_VIEW;
}

}  // namespace

LevelStrip::LevelStrip(int entryCount, std::function<void(int)> onTap)
    : lastFirst_(std::max(0, entryCount - IN_VIEW)), onTap_(std::move(onTap)) {}

void LevelStrip::addCard(int entryNumber, const Ref<MovieClip>& card, bool locked) {
    const int index = entryNumber - 1;
    // Makes the card itself the event's object, which `onPress` compares with.
    card->mouseChildren = false;
    lists.push_back(
        {index, addChildExt(this, card, FIRST_CARD.x + index * CARD_STEP, FIRST_CARD.y, CARD_SCALE), locked});
}

void LevelStrip::showEntry(int entryNumber) {
    // With 10 entries, entry 10 has its group at 9, but `lastFirst_` holds the strip to 7, so no
    // empty places show.
    setX(-std::min(groupOf(entryNumber), lastFirst_) * CARD_STEP);
    settle();
}

void LevelStrip::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemEvList(this, MOUSE_DOWN, &LevelStrip::onPress, on);
    // On the stage, so that a release outside the strip still ends the press.
    addRemEvList(stage(), MOUSE_UP, &LevelStrip::onRelease, on);
    if (!on) addRemFrameTick(&LevelStrip::follow, false);
}

void LevelStrip::onPress(MouseEvent& event) {
    liftCard();
    for (const Card& card : lists) {
        if (card.clip != event.object) continue;
        pressedLevel_mc = &card;
        card.clip->setY(FIRST_CARD.y + PRESS_DEPTH);
    }
    addRemFrameTick(&LevelStrip::follow, true);
    pressX_ = pointerX();
    if (!useScrolling) return;

    lastMoveWithDrag = true;
    runtime().tweens.remove(this);
    // The glide is cut short, so the cards on both sides that a drag can uncover are shown here.
    settle();
    drag_ = Drag{x()};
    event.stopPropagation();
}

void LevelStrip::follow() {
    liftCardIfMoved();
    if (!drag_) return;
    drag_->previous = std::exchange(drag_->current, Sample{pointerX(), now()});
    setX(drag_->stripX + pointerX() - pressX_);
}

void LevelStrip::onRelease() {
    addRemFrameTick(&LevelStrip::follow, false);
    const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
    liftCardIfMoved();
    if (const Card* tapped = pressedLevel_mc) {
        // Clears the press before `onTap_` runs, hence the local copy.
        liftCard();
        if (!tapped->locked) onTap_(tapped->index + 1);
    } else if (drag) {
        fling(*drag);
    }
}

void LevelStrip::liftCard() {
    if (pressedLevel_mc) std::exchange(pressedLevel_mc, nullptr)->clip->setY(FIRST_CARD.y);
}

void LevelStrip::liftCardIfMoved() {
    if (std::abs(pointerX() - pressX_) > TAP_SLACK) liftCard();
}

void LevelStrip::fling(const Drag& drag) {
    const std::optional<Sample>& before = drag.previous;
    // Without a second sample there is no speed, but a strip dragged past an end is still brought back within it.
    const double speed = before && now() > before->ms ? (pointerX() - before->x) / (now() - before->ms) : 0;
    showingFirstList = int(std::floor(cardsPassed()));
    glideTo(std::clamp(x() + FLING_MS * speed, -lastFirst_ * CARD_STEP, 0.0));
}

void LevelStrip::step(int direction) {
    // A drag may rest between cards: at 4.4 passed, right goes to 4 + 3 = 7 and left to 5 - 3 = 2.
    if (std::exchange(lastMoveWithDrag, false))
        showingFirstList = int(direction > 0 ? std::floor(cardsPassed()) : std::ceil(cardsPassed()));
    if (direction < 0 && showingFirstList >= lastFirst_) {
        // `groupOf` is given an index here, so 7 leads to 6 and 6 to 3.
        showingFirstList = groupOf(lastFirst_);  // from the end, back onto the groups of three
    } else {
        showingFirstList = std::clamp(showingFirstList + direction * IN_VIEW, 0, lastFirst_);
    }
    glideTo(-showingFirstList * CARD_STEP);
}

void LevelStrip::glideTo(double toX) {
    const double from = cardsPassed(), to = -toX / CARD_STEP;
    // Shows just what the glide sweeps over: from 3 to 6 that is indices 3 to 8.
    showCards(int(std::floor(std::min(from, to))), int(std::ceil(std::max(from, to))) + IN_VIEW - 1);
    runtime().tweens.add(
        *this, this,
        {.x = toX, .seconds = GLIDE_SECONDS, .easing = Easing::easeOutCubic, .onComplete = [this] { settle(); }});
}

void LevelStrip::settle() {
    showingFirstList = int(std::floor(cardsPassed()));
    showCards(showingFirstList - IN_VIEW, showingFirstList + 2 * IN_VIEW - 1);
}

void LevelStrip::showCards(int first, int last) {
    for (const Card& card : lists) card.clip->visible = card.index >= first && card.index <= last;
}

}  // namespace kibbo
