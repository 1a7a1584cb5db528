#include "engine/display/renderer.h"

#include "engine/display/render/compositor.h"
#include "engine/display/render/damage.h"
#include "engine/display/render/flatten.h"
#include "engine/display/render/placer.h"
#include "engine/display/stage.h"

namespace engine {
namespace {

/// The memory for rasters that are not on show, in times the target's own. A small picture gets less, since its
/// rasters are soon painted again; but with fewer than eight, a minigame that sends many clips round a small window
/// paints half as much again in each frame. More would cost the window some ten megabytes.
double spareTargets(double viewScale) {
    return std::clamp(6 * viewScale, 8.0, 13.0);
}

/// The finest step of a position, in pixels: at high quality never more than a quarter of a stage pixel.
double finestStep(Stage::Quality quality, double viewScale) {
    if (quality == Stage::Quality::low) return 1;
    return quality == Stage::Quality::high && viewScale < 2 ? 0.25 : 0.5;
}

}  // namespace

struct Renderer::State {
    Painter& painter;
    Colour background;
    Placer placer;
    DamageTracker damage;
    std::optional<Compositor> compositor;
    Stage::Quality quality = Stage::Quality::high;
    const Surface* target = nullptr;
    PixelRect targetBounds;
};

Renderer::Renderer(Painter& painter, Colour background) : state_(new State{painter, background}) {}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::render(Stage& stage, Surface& target, const Matrix& view) {
    State& state = *state_;
    const PixelRect all = target.bounds();
    if (all != state.targetBounds || stage.quality != state.quality) {
        state.compositor.emplace(state.painter, stage.quality != Stage::Quality::low);
        state.placer = {};
        state.quality = stage.quality;
        state.targetBounds = all;
        invalidate();
    }

    Item list = flatten(stage, view, magnification(view));
    state.placer.place(list, all, finestStep(stage.quality, magnification(view)));
    std::vector<PixelRect> areas = state.damage.compare(list);
    // A target that is new, or has lost its pixels, is handed on whole.
    const bool whole = state.target != &target;
    if (whole) areas = {all};
    state.target = &target;

    for (PixelRect& area : areas) area = area.intersection(all);
    std::vector<PixelRect> changed = state.compositor->paint(list, target, areas, state.background);
    state.compositor->endFrame(std::size_t(spareTargets(magnification(view)) * double(all.area()) * 4));
    return whole ? std::vector{all} : changed;
}

void Renderer::invalidate() {
    state_->target = nullptr;
}

std::size_t Renderer::cachedBytes() const {
    return state_->compositor ? state_->compositor->cachedBytes() : 0;
}

}  // namespace engine
