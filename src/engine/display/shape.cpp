/*
 * Builds up a drawing figure by figure, each `fill` or `stroke` going through `add`.
 */
#include "engine/display/shape.h"

namespace engine {

void Shape::fill(Path path, Colour colour) {
    add({std::move(path), Paint{colour}});
}

void Shape::stroke(Path path, Colour colour, double lineWidth) {
    add({std::move(path), std::nullopt, Stroke{Paint{colour}, float(lineWidth)}});
}

std::optional<Rect> Shape::boundsUnder(const Matrix& transform) const {
    if (!drawing_ || !drawing_->bounds()) return std::nullopt;
    return transform.apply(*drawing_->bounds());
}

// A drawing is const and may be shared with others, so the figures are copied into a new one; who
// holds the old one sees no change.
void Shape::add(Figure figure) {
    std::vector<Figure> figures = drawing_ ? drawing_->figures() : std::vector<Figure>{};
    figures.push_back(std::move(figure));
    drawing_ = std::make_shared<const Drawing>(std::move(figures));
}

}  // namespace engine
