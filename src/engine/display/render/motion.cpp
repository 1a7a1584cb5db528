#include "engine/display/render/motion.h"

#include <utility>

#include "engine/display/render/hash.h"
#include "engine/display/render/item.h"

namespace engine {
namespace {

constexpr int FRAMES_TO_REST = 8;

/// Smaller drawings are always painted exactly, in pixels.
constexpr double LEAST_AREA = 160 * 160;

// The fineness of the raster, in its pixels for each one of the screen.
constexpr double BEST_FINENESS = 1.3;
constexpr double MOST_FINENESS = 1.9;
constexpr double LEAST_FINENESS = 0.9;
constexpr double MOST_AREA = 2;  ///< of the raster, in views

// Rough costs in nanoseconds.
constexpr double COST_OF_FIGURE = 10'000;
constexpr double COST_OF_PLAIN_PIXEL = 0.2;
constexpr double COST_OF_GRADIENT_PIXEL = 0.7;
constexpr double COST_OF_RESAMPLED_PIXEL = 2;

/// For less, exact painting is the better deal: it is sharper, and what sways soon has a raster for every pose.
constexpr double LEAST_SAVING = 500'000;

double costOfPainting(const Drawing& drawing, double scale) {
    double cost = 0;
    for (std::size_t i = 0; i < drawing.figures().size(); ++i) {
        const std::optional<Paint>& fill = drawing.figures()[i].fill;
        const double pixels = drawing.reach(i).width * drawing.reach(i).height * scale * scale;
        cost += COST_OF_FIGURE + pixels * (fill && fill->gradient ? COST_OF_GRADIENT_PIXEL : COST_OF_PLAIN_PIXEL);
    }
    return cost;
}

}  // namespace

double Motion::resamplingScale(const Drawing& drawing, const Matrix& transform, const PixelRect& view) {
    const double scale = magnification(transform);
    const double ownArea = drawing.reach().width * drawing.reach().height;
    const double area = ownArea * scale * scale;
    if (area < LEAST_AREA) return 0;

    double& rasterScale = now_.scales[drawing.id()];
    if (!isChanging(drawing, transform)) return 0;
    if (costOfPainting(drawing, scale) < area * COST_OF_RESAMPLED_PIXEL + LEAST_SAVING) return 0;

    // A raster that is there already serves for as long as it can.
    const auto suits = [scale](double raster) {
        return raster >= scale * LEAST_FINENESS && raster <= scale * MOST_FINENESS;
    };
    const double finest = std::min(scale * BEST_FINENESS, std::sqrt(MOST_AREA * double(view.area()) / ownArea));
    for (const double candidate : {rasterScale, before_.scales.at(drawing.id()), finest})
        if (suits(candidate)) return rasterScale = candidate;
    return 0;
}

bool Motion::isChanging(const Drawing& drawing, const Matrix& transform) {
    const std::uint64_t pose = Hash(drawing.id(), transform.a, transform.b, transform.c, transform.d).value();
    int framesLeft = 0;
    if (const auto known = before_.poses.find(pose); known != before_.poses.end())
        framesLeft = std::max(known->second - 1, 0);
    else if (before_.scales.contains(drawing.id()))
        framesLeft = FRAMES_TO_REST;
    now_.poses[pose] = framesLeft;
    return framesLeft > 0;
}

void Motion::endFrame() {
    before_ = std::exchange(now_, {});
}

}  // namespace engine
