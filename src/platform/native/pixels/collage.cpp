/*
 * Composes pieces into a target by repainting only the cells whose contents differ from the
 * previous call. `compose` turns the pieces into plans, then takes one row of cells at a time: a
 * `Band` hashes what shows in each cell, drops the cells whose hash matches the one in `stacks_`,
 * and paints the rest. `stacks_` describes the target only as long as its version equals
 * `version_`, so both are brought up to date together.
 */
#include "platform/native/pixels/collage.h"

#include <utility>

#include "engine/display/render/hash.h"

namespace platform {

using namespace engine;

namespace {

constexpr int CELL = Surface::CELL_SIZE;

// Rounds up, so a partly filled last cell counts: with cells of 16 pixels, 33 pixels need 3. It
// also turns a right edge into the column after the last one touched.
int cellsFor(int pixels) {
    return (pixels + CELL - 1) / CELL;
}

/// A piece, and what all of its cells have in common.
struct Plan {
    const Collage::Piece* piece;
    PixelRect area;
    Matrix back;  ///< from the target to the source
    bool aligned;
    std::uint64_t identity;

    Image::Cover resampledCoverOf(const PixelRect& part) const {
        const Image& source = *piece->source;
        // Resampling also reads neighbouring pixels, hence the margin of one. If nothing of the
        // source is left to read, `partly` is the cautious answer: the piece is still painted, but
        // hides nothing.
        const PixelRect read = PixelRect::covering(back.apply(part.rect())).inflated(1).intersection(source.bounds());
        return read.empty() ? Image::Cover::partly : source.coverOf(read);
    }
};

/// Front to back.
std::vector<Plan> plansFor(std::span<const Collage::Piece> pieces, const PixelRect& bounds) {
    std::vector<Plan> plans;
    plans.reserve(pieces.size());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::optional<Matrix> back = piece->transform.inverted();
        const PixelRect area = piece->area.intersection(bounds);
        // A transform without an inverse offers no way back to the source, so its piece is left
        // out.
        if (!back || area.empty()) continue;
        // The plan points into the caller's pieces and the steps point to the plans, so neither
        // may outlive the call. A change of source, transform, area or alpha gives another
        // identity, and so another stack wherever the piece shows.
        plans.push_back({&*piece, area, *back, isWholeMove(piece->transform),
                         Hash(piece->source->version(), piece->transform, area, piece->alpha).value()});
    }
    return plans;
}

/// One row of cells: first it finds out what shows in each, from the front, and then paints that from the back.
class Band {
public:
    /// Turns to another row. False when none of it is wanted.
    bool begin(const PixelRect& place, std::span<const PixelRect> areas, Colour background) {
        place_ = place;
        cells_.assign(cellsFor(place.width), {});
        steps_.clear();
        bare_.clear();
        // The stack starts from the background, so a new background colour alone is enough to have
        // a cell repainted.
        const Cell wanted{true, false, Hash(background).value()};
        for (const PixelRect& area : areas) {
            if (!meets(area)) continue;
            const PixelRect part = area.intersection(place);
            std::fill(cells_.begin() + part.x / CELL, cells_.begin() + cellsFor(part.right()), wanted);
        }
        for (int column = 0; column < std::ssize(cells_); ++column)
            if (cells_[column].wanted) bare_.push_back(column);
        return !bare_.empty();
    }

    bool meets(const PixelRect& area) const { return area.y < place_.bottom() && area.bottom() > place_.y; }

    // Plans must come front to back. Only bare columns are visited, so a piece hidden in a cell
    // adds neither a step nor a change to its stack.
    void lookThrough(const Plan& plan) {
        const Image& source = *plan.piece->source;
        const PixelRect strip = plan.area.intersection(place_);
        const int dx = plan.aligned ? int(plan.back.tx) : 0, dy = plan.aligned ? int(plan.back.ty) : 0;
        const auto begin = std::lower_bound(bare_.begin(), bare_.end(), strip.x / CELL);
        const auto end = std::lower_bound(begin, bare_.end(), cellsFor(strip.right()));
        // Going from right to left here makes `paintPieces`, which reads the steps backwards, meet
        // the columns from left to right and join them into runs.
        for (auto next = end; next != begin;) {
            const int column = *--next;
            const int left = std::max(column * CELL, strip.x), right = std::min(column * CELL + CELL, strip.right());
            const PixelRect part{left, strip.y, right - left, strip.height};
            const auto cover = plan.aligned ? source.coverOfCell(part.moved(dx, dy)) : plan.resampledCoverOf(part);
            if (cover == Image::Cover::none) continue;
            const bool opaque = cover == Image::Cover::fully && plan.piece->alpha >= 1;
            steps_.push_back({&plan, column, opaque});
            Cell& cell = cells_[column];
            cell.stack = Hash(cell.stack, plan.identity).value();
            // A piece that ends inside the cell may be opaque there, yet what lies behind still
            // shows beside it.
            cell.covered = opaque && part == areaOf(column, column);
        }
        bare_.erase(std::remove_if(begin, end, [this](int column) { return cells_[column].covered; }), end);
    }

    /// `shown` has the stack of each cell, and is brought up to date.
    void dropUnchanged(std::uint64_t* shown) {
        for (Cell& cell : cells_) {
            // The exchange runs for wanted cells only. The others are not painted now, so they
            // must keep the stack that tells what they still show.
            cell.wanted = cell.wanted && std::exchange(*shown, cell.stack) != cell.stack;
            ++shown;
        }
    }

    void paintBackground(Image& target, Colour background) const {
        // Covered columns have left `bare_` by now, and the opaque piece overwrites them anyway.
        for (const int column : bare_)
            if (cells_[column].wanted) target.clear(areaOf(column, column), background);
    }

    void paintPieces(Image& target) const {
        for (auto next = steps_.rbegin(); next != steps_.rend();) {
            const Step& step = *next++;
            if (!cells_[step.column].wanted) continue;
            int last = step.column;
            // Joins neighbouring cells of one plan into a single call: columns 2, 3 and 5 are
            // painted as 2 to 3, and then 5.
            for (; next != steps_.rend() && next->plan == step.plan && next->opaque == step.opaque; ++next, ++last)
                if (next->column != last + 1 || !cells_[next->column].wanted) break;

            const Collage::Piece& piece = *step.plan->piece;
            const PixelRect area = areaOf(step.column, last).intersection(step.plan->area);
            // An opaque piece moved by whole pixels can simply replace what is there; anything
            // else is resampled or blended.
            if (step.opaque && step.plan->aligned)
                target.copy(*piece.source, int(piece.transform.tx), int(piece.transform.ty), area);
            else
                target.blit(*piece.source, piece.transform, area, piece.alpha, Surface::Blend::over);
        }
    }

private:
    struct Cell {
        bool wanted = false;
        bool covered = false;     ///< a piece hides all that lies behind it
        std::uint64_t stack = 0;  ///< a hash of the pieces that show
    };

    /// One piece that shows in one cell.
    struct Step {
        const Plan* plan;
        int column;
        bool opaque;
    };

    PixelRect areaOf(int first, int last) const {
        // Cut to the row, since the last cells may reach past the target: at a width of 40 and
        // cells of 16, column 2 spans 32 to 40.
        return place_.intersection({first * CELL, place_.y, (last - first + 1) * CELL, CELL});
    }

    PixelRect place_;
    std::vector<Cell> cells_;
    std::vector<int> bare_;    ///< the columns that are wanted and not covered, from left to right
    std::vector<Step> steps_;  ///< front to back, and from right to left
};

}  // namespace

void Collage::compose(Image& target, std::span<const PixelRect> areas, Colour background,
                      std::span<const Piece> pieces) {
    const std::size_t columns = cellsFor(target.width());
    const int rows = cellsFor(target.height());
    // Something else has painted on the target, or it is another one, so the old stacks say
    // nothing about its pixels.
    if (version_ != target.version()) stacks_.assign(columns * rows, 0);
    // Has to be asked before the first cell is painted. A blank target already shows a fully
    // transparent background.
    const bool hasBackground = target.isBlank() && background.alpha == 0;

    const std::vector<Plan> plans = plansFor(pieces, target.bounds());
    Band band;
    for (int row = 0; row < rows; ++row) {
        if (!band.begin(target.bounds().intersection({0, row * CELL, target.width(), CELL}), areas, background))
            continue;
        for (const Plan& plan : plans)
            if (band.meets(plan.area)) band.lookThrough(plan);
        band.dropUnchanged(&stacks_[row * columns]);
        if (!hasBackground) band.paintBackground(target, background);
        band.paintPieces(target);
    }
    // Taken after all painting, so that the next call does not mistake this one's changes for
    // someone else's.
    version_ = target.version();
}

}  // namespace platform
