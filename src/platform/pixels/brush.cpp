/*
 * Turns the fills and strokes of figures into outlines and has the scan converter fill them on an
 * image. The outlines are members used again for each figure, so each holds only until the next
 * one is followed.
 */
#include "platform/pixels/brush.h"

#include <numeric>

namespace platform {

using namespace engine;

namespace {

/// How far the lines that stand for a curve may stray from it, in pixels.
constexpr double TOLERANCE = 0.1;

}  // namespace

void Brush::paint(Image& target, std::span<const Figure* const> figures, const Matrix& transform,
                  const ColourTransform& colours, bool smooth) {
    // Past this test neither axis is squashed to nothing, so the stretch divided by below is not
    // zero.
    if (!transform.inverted()) return;
    const double stretch = std::max(Point{transform.a, transform.b}.length(), Point{transform.c, transform.d}.length());
    // At a stretch of 2, a tenth of a pixel is 0.05 units of the drawing.
    const Manner manner{transform, colours, smooth, TOLERANCE / stretch};
    for (auto next = figures.begin(); next != figures.end();) {
        const Path* clip = (*next)->clip.get();
        if (!clip) {
            paintUnclipped(target, **next++, manner);
            continue;
        }
        // Neighbours with the same clip object share one image, which then fills the clip's
        // outline as its paint. The clip is followed last, because painting the figures overwrites
        // `path_`.
        Image inside(target.width(), target.height());
        while (next != figures.end() && (*next)->clip.get() == clip) paintUnclipped(inside, **next++, manner);
        path_.follow(*clip, manner.tolerance);
        converter_.fill(target, path_, transform, Shader(inside), {.smooth = smooth});
    }
}

void Brush::paintUnclipped(Image& target, const Figure& figure, const Manner& manner) {
    const auto fill = [&](const Outline& outline, const Paint& paint, bool evenOdd) {
        converter_.fill(target, outline, manner.transform, Shader(paint, manner.transform, manner.colours),
                        {evenOdd, manner.smooth});
    };
    path_.follow(figure.path, manner.tolerance);
    if (figure.fill) fill(path_, *figure.fill, figure.evenOdd);
    if (!figure.stroke || figure.stroke->width <= 0) return;

    const Stroke& stroke = *figure.stroke;
    // Dashes that add up to nothing give a solid line.
    const bool dashed = std::accumulate(stroke.dashes.begin(), stroke.dashes.end(), 0.0) > 0;
    if (dashed) dashes_.dash(path_, stroke.dashes);
    edge_.stroke(dashed ? dashes_ : path_, stroke, manner.tolerance);
    // Without the even-odd rule, so that a stroke crossing itself leaves no hole.
    fill(edge_, stroke.paint, false);
}

}  // namespace platform
