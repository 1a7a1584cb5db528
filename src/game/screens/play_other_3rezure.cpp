/*
 * Fans a stack of cards out into a row while the pointer is over it, and opens the page of the
 * card pointed at. Pointer events only decide between stack and row; `highlight` looks up the card
 * on each frame and keeps it in `cur_mc`, which `onPress` reads. The derived class takes the
 * stack's own filters off until the cards are back in their places.
 */
#include "game/screens/play_other_3rezure.h"

#include <array>
#include <cstdlib>

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/app/settings.h"

namespace kibbo {
namespace {

constexpr std::array PART_NAMES{"Brinna", "Umbrel", "Camvel", "Osmir", "Kibbo Pocket"};
constexpr std::string_view CARD_PREFIX = "clip";

/// Long enough to cross the gap between two cards.
constexpr double LEAVE_SECONDS = 0.3;

template <class List>
std::string ofCard(const List& list, int part) {
    return part >= 1 && part <= int(list.size()) ? list[part - 1] : "";
}

}  // namespace

PlayOther3Rezure::PlayOther3Rezure(MovieClip* stack, Layout layout)
    : main_mc(stack), layout_(layout), x_txt(stack->childAs<TextField>("x_txt")) {
    for (DisplayObject* child : stack->children()) {
        if (!child->name.starts_with(CARD_PREFIX)) continue;
        // A name without a number gives 0, for which `ofCard` finds no entry.
        const int part = std::atoi(child->name.c_str() + CARD_PREFIX.size());
        mcs.push_back({child, part, child->position(), child->rotation()});
        if (part == 1) startData0 = child->position();
    }
    x_txt->visible = false;
}

void PlayOther3Rezure::setEventListeners(bool on) {
    Base::setEventListeners(on);
    main_mc->setButtonMode(on);
    addRemEvList(main_mc, MOUSE_OVER, &PlayOther3Rezure::onOver, on);
    addRemEvList(main_mc, MOUSE_OUT, &PlayOther3Rezure::onOut, on);
    addRemEvList(main_mc, CLICK, &PlayOther3Rezure::onPress, on);
    addRemFrameTick(&PlayOther3Rezure::highlight, on);
}

void PlayOther3Rezure::onOver() {
    cancelLater(reallyOutTimeout);
    onOverOutNow(true);
}

void PlayOther3Rezure::onOut() {
    cancelLater(reallyOutTimeout);
    reallyOutTimeout = runtime().clock.callLater(*this, LEAVE_SECONDS * 1000, [this] {
        onOverOutNow(false);
        x_txt->visible = false;
    });
}

void PlayOther3Rezure::onOverOutNow(bool over) {
    if (over != isMouseOver) showMouseOver(over);
}

void PlayOther3Rezure::showMouseOver(bool over, double seconds) {
    isMouseOver = over;
    // Holds `highlight` back from all cards but part 1's until a move is complete.
    isMoved = false;
    int toTheRight = int(mcs.size());
    for (const Card& card : mcs) {
        // Counts down from the bottom card: of five with the default layout, it goes 4 * 145 = 580
        // px to the left of `startData0`, and the top one lands right on it.
        const Point inRow = startData0 + Point{layout_.CX - --toTheRight * layout_.DX, 0};
        const Point place = over ? inRow : card.start;
        runtime().tweens.add(*this, card.clip,
                             {.x = place.x,
                              .y = place.y,
                              .rotation = over ? 0 : card.startRotation,
                              .seconds = seconds,
                              .easing = Easing::easeOutCubic,
                              .onComplete = [this] { onCompleteMove(); }});
    }
}

void PlayOther3Rezure::highlight() {
    // Relies on the glow still being the last filter.
    if (cur_mc) std::exchange(cur_mc, nullptr)->clip->filters.pop_back();
    if (!isMouseOver) return;

    const auto pointed = std::find_if(mcs.begin(), mcs.end(), [this](const Card& card) {
        // Where cards overlap, the lowest in the stack is found first.
        return (isMoved || card.part == 1) && card.clip->hitTestPoint(stage()->pointer(), true);
    });
    if (pointed == mcs.end()) return;
    // Stays valid, as `mcs` is filled only in the constructor.
    cur_mc = &*pointed;
    x_txt->setText(ofCard(PART_NAMES, cur_mc->part));
    x_txt->setPosition(cur_mc->clip->position() + Point{layout_.TEXT_DX, layout_.TEXT_DY});
    x_txt->visible = true;
    cur_mc->clip->filters.push_back(Filter::glow(0xFFFFFF, 1, 4, 2, 2));
}

void PlayOther3Rezure::onPress(MouseEvent& event) {
    if (!cur_mc) return;
    Game::iAm->onEveryButton(event);
    Game::goToLink(brandLinks ? ofCard(*brandLinks, cur_mc->part)
                              : ofCard(Game::settings().PRIMARY_LINKS, cur_mc->part));
}

void PlayOther3RezureLirrow::setEventListeners(bool on) {
    PlayOther3Rezure::setEventListeners(on);
    // Kept before a fan-out can clear them.
    if (on) stackFilters_ = main_mc->filters;
}

void PlayOther3RezureLirrow::showMouseOver(bool over, double seconds) {
    PlayOther3Rezure::showMouseOver(over, seconds);
    if (over) main_mc->filters.clear();
}

void PlayOther3RezureLirrow::onCompleteMove() {
    PlayOther3Rezure::onCompleteMove();
    // This runs for each card and also at the end of a fan-out, so the filters return only if the
    // cards were folding.
    if (!isMouseOver) main_mc->filters = stackFilters_;
}

}  // namespace kibbo
