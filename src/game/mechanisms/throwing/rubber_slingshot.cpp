/*
 * Draws the pull and the snap of a slingshot by moving the pouch and redrawing both bands in each
 * tick. While aiming, the pouch sits at the pointer; in action it returns within T_SHOOT_VISUAL,
 * and then showRealStone releases the shot.
 */
#include "game/mechanisms/throwing/rubber_slingshot.h"

namespace kibbo {
namespace {

constexpr double MAX_POWER = 2;
constexpr Colour BAND_COLOUR = Colour::rgb(0x262431);

/// Pixels: the longer the pull, the thinner the band.
double bandThickness(double pull) {
    // A pull of 100 pixels gives 7 - 0.2 * 10 = 5; from 625 pixels on it stays at 2.
    return std::max(2.0, 7 - 0.2 * std::sqrt(pull));
}

}  // namespace

RubberSlingshot::RubberSlingshot(std::string_view tag)
    : SlingShot(tag), i_mc(myMC->clip("i_mc")), bands_{tieBand("down_mc"), tieBand("up_mc")} {
    isOppositeSide = true;
    maxPower = MAX_POWER;
}

RubberSlingshot::Band RubberSlingshot::tieBand(std::string_view end) const {
    return {i_mc->clip(end)->addChild(make<Shape>()), myMC->child(end)};
}

void RubberSlingshot::onBeginAction() {
    SlingShot::onBeginAction();
    actionStartMs_ = now();
}

void RubberSlingshot::onEF() {
    SlingShot::onEF();
    if (targetState() == STATE_TARGET) {
        stretch(1);
    } else if (targetState() == STATE_ACTION) {
        const double seconds = (now() - actionStartMs_) / 1000;
        // After 0.05 of the 0.2 seconds the share is 0.75.
        stretch(std::max(0.0, 1 - seconds / T_SHOOT_VISUAL));
        if (seconds > T_SHOOT_VISUAL) showRealStone();
    }
}

void RubberSlingshot::stretch(double share) {
    i_mc->setPosition(mouse() * share);
    for (const Band& band : bands_) {
        band.line->clear();
        if (share == 0) continue;
        // Measured after the pouch has moved, since the line moves with it and its local
        // coordinates shift.
        const Point end = band.line->globalToLocal(band.frameEnd->localToGlobal());
        Path path;
        path.moveTo(end * (1 - share));
        path.lineTo(end);
        band.line->stroke(std::move(path), BAND_COLOUR, bandThickness(i_mc->position().length()));
    }
}

}  // namespace kibbo
