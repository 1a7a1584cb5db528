#include "platform/native/pixels/collage.h"

#include <utility>

#include "engine/display/render/hash.h"

namespace platform {

using namespace engine;

namespace {

constexpr int CELL = Surface::CELL_SIZE;

int cellsFor(int pixels) {
    return (pixels + CELL - 1) / CELL;
}

PixelRect cellsOf(const PixelRect& band, int first, int last) {
    return band.intersection({first * CELL, band.y, (last - first + 1) * CELL, CELL});
}

}  // namespace

Image::Cover Collage::Plan::resampledCoverOf(const PixelRect& part) const {
    const Image& source = *piece->source;
    const PixelRect read = PixelRect::covering(back.apply(part.rect())).inflated(1).intersection(source.bounds());
    return read.empty() ? Image::Cover::partly : source.coverOf(read);
}

void Collage::compose(Image& target, std::span<const PixelRect> areas, Colour background,
                      std::span<const Piece> pieces) {
    const int columns = cellsFor(target.width()), rows = cellsFor(target.height());
    if (version_ != target.version()) stacks_.assign(std::size_t(columns) * rows, 0);

    std::vector<Plan> plans;
    plans.reserve(pieces.size());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::optional<Matrix> back = piece->transform.inverted();
        const PixelRect area = piece->area.intersection(target.bounds());
        if (!back || area.empty()) continue;
        plans.push_back({&*piece, area, *back, isWholeMove(piece->transform),
                         Hash(piece->source->version(), piece->transform, area, piece->alpha).value()});
    }

    const bool hasBackground = target.isBlank() && background.alpha == 0;
    const Cell wanted{true, true, Hash(background).value()};
    for (int row = 0; row < rows; ++row) {
        const PixelRect band = target.bounds().intersection({0, row * CELL, target.width(), CELL});
        cells_.assign(columns, {});
        PixelRect reach;
        for (const PixelRect& area : areas) {
            const PixelRect part = area.intersection(band);
            std::fill(cells_.begin() + part.x / CELL, cells_.begin() + cellsFor(part.right()), wanted);
            reach = reach.united(part);
        }
        if (reach.empty()) continue;

        steps_.clear();
        for (const Plan& plan : plans)
            if (plan.area.y < band.bottom() && plan.area.bottom() > band.y) lookThrough(plan, band);
        for (int column = 0; column < columns; ++column) {
            Cell& cell = cells_[column];
            cell.wanted = cell.wanted && std::exchange(stacks_[row * columns + column], cell.stack) != cell.stack;
            if (cell.wanted && cell.bare && !hasBackground) target.clear(cellsOf(band, column, column), background);
        }
        paintSteps(target, band);
    }
    version_ = target.version();
    cells_ = std::vector<Cell>();
    steps_ = std::vector<Step>();
}

void Collage::lookThrough(const Plan& plan, const PixelRect& band) {
    const Image& source = *plan.piece->source;
    const PixelRect strip = plan.area.intersection(band);
    const int dx = plan.aligned ? int(plan.back.tx) : 0, dy = plan.aligned ? int(plan.back.ty) : 0;
    const bool solid = plan.piece->alpha >= 1;
    for (int column = cellsFor(plan.area.right()); column-- > plan.area.x / CELL;) {
        Cell& cell = cells_[column];
        if (!cell.bare) continue;
        const int left = std::max(column * CELL, strip.x), right = std::min(column * CELL + CELL, strip.right());
        const PixelRect part{left, strip.y, right - left, strip.height};
        const Image::Cover cover = plan.aligned ? source.coverOfCell(part.moved(dx, dy)) : plan.resampledCoverOf(part);
        if (cover == Image::Cover::none) continue;
        const bool opaque = cover == Image::Cover::fully && solid;
        steps_.push_back({&plan, column, opaque});
        cell.stack = Hash(cell.stack, plan.identity).value();
        cell.bare = !opaque || part != cellsOf(band, column, column);
    }
}

void Collage::paintSteps(Image& target, const PixelRect& band) const {
    for (auto next = steps_.rbegin(); next != steps_.rend();) {
        const Step& step = *next++;
        if (!cells_[step.column].wanted) continue;
        int last = step.column;
        for (; next != steps_.rend() && next->plan == step.plan && next->opaque == step.opaque; ++next, ++last)
            if (next->column != last + 1 || !cells_[next->column].wanted) break;

        const Piece& piece = *step.plan->piece;
        const PixelRect area = cellsOf(band, step.column, last).intersection(step.plan->area);
        if (step.opaque && step.plan->aligned)
            target.copy(*piece.source, int(piece.transform.tx), int(piece.transform.ty), area);
        else
            target.blit(*piece.source, piece.transform, area, piece.alpha, Surface::Blend::over);
    }
}

}  // namespace platform
