#include "platform/pixels/collage.h"

#include <utility>

#include "engine/display/render/hash.h"

namespace platform {

using namespace engine;

namespace {

constexpr int CELL = Surface::CELL_SIZE;

/// A change to the picture of at least so many pixels is painted by several threads at once, which shortens the
/// frame but costs more of the processor in all: the other threads find little of it in their caches. A smaller change
/// is done on one, so that a small window shares out hardly ever.
constexpr long long PIXELS_WORTH_SHARING = 1 << 18;

/// What changed is handed on in areas: in a browser, one call for each, which takes as long as handing on some three
/// thousand pixels more.
constexpr long long PIXELS_OF_A_CALL = 48 * 48;

/// A piece that has been the same so many times is expected to stay.
constexpr int AGE_OF_STILLNESS = 12;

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
    bool still = false;

    Image::Cover resampledCoverOf(const PixelRect& part) const {
        const Image& source = *piece->source;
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
        if (!back || area.empty()) continue;
        plans.push_back({&*piece, area, *back, isWholeMove(piece->transform),
                         Hash(piece->source->version(), piece->transform, area, piece->alpha).value()});
    }
    return plans;
}

using Ages = std::vector<std::pair<std::uint64_t, int>>;

/// Marks the plans that are still, and gives the ages for next time.
Ages findStill(std::vector<Plan>& plans, const Ages& before) {
    Ages ages;
    ages.reserve(plans.size());
    for (Plan& plan : plans) {
        const auto known = std::lower_bound(before.begin(), before.end(), std::pair(plan.identity, 0));
        const int age = known != before.end() && known->first == plan.identity ? known->second + 1 : 0;
        plan.still = age >= AGE_OF_STILLNESS;
        ages.emplace_back(plan.identity, std::min(age, AGE_OF_STILLNESS));
    }
    std::sort(ages.begin(), ages.end());
    return ages;
}

}  // namespace

/// One row of cells: first it finds out what shows in each, from the front, and then paints that from the back.
class Collage::Band {
public:
    /// Turns to another row. False when none of it is wanted.
    bool begin(const PixelRect& place, std::span<const PixelRect> areas, Colour background) {
        place_ = place;
        cells_.assign(cellsFor(place.width), {});
        steps_.clear();
        bare_.clear();
        emptyStack_ = Hash(background).value();
        const Cell wanted{.wanted = true, .stack = emptyStack_, .rearStack = emptyStack_};
        for (const PixelRect& area : areas) {
            if (!meets(area)) continue;
            const PixelRect part = area.intersection(place);
            std::fill(cells_.begin() + part.x / CELL, cells_.begin() + cellsFor(part.right()), wanted);
        }
        for (int column = 0; column < std::ssize(cells_); ++column)
            if (cells_[column].wanted) bare_.push_back(column);
        return !bare_.empty();
    }

    int top() const { return place_.y; }

    bool meets(const PixelRect& area) const { return area.y < place_.bottom() && area.bottom() > place_.y; }

    void lookThrough(const Plan& plan) {
        const PixelRect strip = plan.area.intersection(place_);
        const auto begin = std::lower_bound(bare_.begin(), bare_.end(), strip.x / CELL);
        const auto end = std::lower_bound(begin, bare_.end(), cellsFor(strip.right()));
        if (begin == end) return;
        // Whatever a cell asks of the plan but its columns is the same all along the row.
        const Image& source = *plan.piece->source;
        const int dx = plan.aligned ? int(plan.back.tx) : 0, dy = plan.aligned ? int(plan.back.ty) : 0;
        const std::uint8_t* top = plan.aligned ? source.coversAlong(strip.y + dy) : nullptr;
        const std::uint8_t* bottom = plan.aligned ? source.coversAlong(strip.bottom() - 1 + dy) : nullptr;
        const bool whole = plan.piece->alpha >= 1, fullHeight = strip.y == place_.y && strip.height == place_.height;
        bool anyCovered = false;
        for (auto next = end; next != begin;) {
            const int column = *--next;
            const int left = std::max(column * CELL, strip.x), right = std::min(column * CELL + CELL, strip.right());
            const auto cover = plan.aligned ? Image::coverBetween(top, bottom, left + dx, right - 1 + dx)
                                            : plan.resampledCoverOf({left, strip.y, right - left, strip.height});
            if (cover == Image::Cover::none) continue;
            const bool opaque = whole && cover == Image::Cover::fully;
            Cell& cell = cells_[column];
            steps_.push_back({&plan, column, cell.depth++, opaque});
            cell.stack = Hash(cell.stack, plan.identity).value();
            cell.rearStack = plan.still ? Hash(cell.rearStack, plan.identity).value() : emptyStack_;
            if (!plan.still) cell.frontDepth = cell.depth;
            // The part of the cell that the plan reaches is all of it.
            cell.covered = opaque && fullHeight && left == column * CELL &&
                           right == std::min(column * CELL + CELL, place_.right());
            anyCovered = anyCovered || cell.covered;
        }
        if (anyCovered)
            bare_.erase(std::remove_if(begin, end, [this](int column) { return cells_[column].covered; }), end);
    }

    /// Settles what each cell needs, and notes that it is going to have it.
    void decide(Collage::Stacks* stacks) {
        paints = backed = false;
        for (Cell& cell : cells_) {
            Collage::Stacks& has = *stacks++;
            cell.wanted = cell.wanted && std::exchange(has.inTarget, cell.stack) != cell.stack;
            // Where nothing moves just now, the backdrop is left for what has moved there and may come again.
            cell.backed = cell.wanted && cell.depth - cell.frontDepth > 1 &&
                          (cell.frontDepth > 0 || has.inBackdrop == cell.rearStack);
            cell.renews = cell.backed && std::exchange(has.inBackdrop, cell.rearStack) != cell.rearStack;
            paints = paints || cell.wanted;
            backed = backed || cell.backed;
        }
    }

    bool paints = false;  ///< whether any of its cells is to be painted
    bool backed = false;  ///< and whether any takes the backdrop

    void paintRear(const Canvas& target, const Image& backdrop, const Canvas& onBackdrop, Colour background) const {
        for (const int column : bare_)
            if (cells_[column].renews) onBackdrop.clear(areaOf(column, column), background);
        if (std::any_of(cells_.begin(), cells_.end(), [](const Cell& cell) { return cell.renews; }))
            paintSteps(onBackdrop, [](const Cell& cell, int depth) { return cell.renews && depth >= cell.frontDepth; });
        for (int first = 0; first < std::ssize(cells_); ++first) {
            int end = first;
            while (end < std::ssize(cells_) && cells_[end].backed) ++end;
            if (end > first) target.copy(backdrop, 0, 0, areaOf(first, end - 1));
            first = end;
        }
    }

    void paintBackground(const Canvas& target, Colour background) const {
        for (const int column : bare_)
            if (cells_[column].wanted && !cells_[column].backed) target.clear(areaOf(column, column), background);
    }

    /// Calls `take` with each run of cells that it has painted. Runs with little between them are one already.
    template <class Take>
    void forEachPainted(Take take) const {
        const int gapAllowed = int(PIXELS_OF_A_CALL / (CELL * place_.height));
        int first = -1, last = -1;
        for (int column = 0; column < std::ssize(cells_); ++column) {
            if (!cells_[column].wanted) continue;
            if (first >= 0 && column - last - 1 > gapAllowed) take(areaOf(first, last));
            if (first < 0 || column - last - 1 > gapAllowed) first = column;
            last = column;
        }
        if (first >= 0) take(areaOf(first, last));
    }

    void paintFront(const Canvas& target) const {
        paintSteps(target,
                   [](const Cell& cell, int depth) { return cell.backed ? depth < cell.frontDepth : cell.wanted; });
    }

private:
    /// Its rear is the still pieces behind the hindmost one that is not.
    struct Cell {
        bool wanted = false;
        bool covered = false;  ///< a piece hides all that lies behind it
        bool backed = false;   ///< the rear comes from the backdrop
        bool renews = false;   ///< and has to be painted there first
        int depth = 0;         ///< the number of pieces that show
        int frontDepth = 0;    ///< of those that are not in the rear
        std::uint64_t stack = 0;
        std::uint64_t rearStack = 0;
    };

    /// One piece that shows in one cell.
    struct Step {
        const Plan* plan;
        int column;
        int depth;  ///< 0 in front
        bool opaque;
    };

    template <class Filter>
    void paintSteps(const Canvas& image, Filter takes) const {
        for (auto next = steps_.rbegin(); next != steps_.rend();) {
            const Step& step = *next++;
            if (!takes(cells_[step.column], step.depth)) continue;
            int last = step.column;
            for (; next != steps_.rend() && next->plan == step.plan && next->opaque == step.opaque; ++next, ++last)
                if (next->column != last + 1 || !takes(cells_[next->column], next->depth)) break;

            const Collage::Piece& piece = *step.plan->piece;
            const PixelRect area = areaOf(step.column, last).intersection(step.plan->area);
            if (step.opaque && step.plan->aligned)
                image.copy(*piece.source, int(piece.transform.tx), int(piece.transform.ty), area);
            else
                image.blit(*piece.source, piece.transform, area, piece.alpha, Surface::Blend::over);
        }
    }

    PixelRect areaOf(int first, int last) const {
        return place_.intersection({first * CELL, place_.y, (last - first + 1) * CELL, CELL});
    }

    PixelRect place_;
    std::uint64_t emptyStack_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> bare_;    ///< the columns that are wanted and not covered, from left to right
    std::vector<Step> steps_;  ///< front to back, and from right to left
};

Collage::Collage(Workers& workers) : workers_(&workers) {}
Collage::~Collage() = default;

std::vector<PixelRect> Collage::compose(Image& target, std::span<const PixelRect> areas, Colour background,
                                        std::span<const Piece> pieces) {
    const std::size_t columns = cellsFor(target.width());
    const int rows = cellsFor(target.height());
    if (version_ != target.version()) stacks_.assign(columns * rows, {});
    const bool hasBackground = target.isBlank() && background.alpha == 0;

    std::vector<Plan> plans = plansFor(pieces, target.bounds());
    if (!target.isBlank()) ages_ = findStill(plans, ages_);
    for (const Plan& plan : plans) plan.piece->source->survey();
    bands_.resize(rows);

    // The rows are independent, so a large change is shared out among threads, first to settle and then to paint.
    long long changed = 0;
    for (const PixelRect& area : areas) changed += area.intersection(target.bounds()).area();
    const auto inEachRow = [&](const std::function<void(int)>& task) {
        if (changed >= PIXELS_WORTH_SHARING) return workers_->share(rows, task);
        for (int row = 0; row < rows; ++row) task(row);
    };
    inEachRow([&](int row) {
        Band& band = bands_[row];
        band.paints = false;
        if (!band.begin(target.bounds().intersection({0, row * CELL, target.width(), CELL}), areas, background)) return;
        for (const Plan& plan : plans)
            if (band.meets(plan.area)) band.lookThrough(plan);
        band.decide(&stacks_[row * columns]);
    });

    if (std::none_of(bands_.begin(), bands_.end(), [](const Band& band) { return band.paints; })) return {};
    const bool backed = std::any_of(bands_.begin(), bands_.end(), [](const Band& band) { return band.backed; });
    if (backed && !backdrop_) backdrop_.emplace(target.width(), target.height());
    const std::optional<Canvas> onBackdrop = backed ? std::optional<Canvas>(*backdrop_) : std::nullopt;
    const Canvas onTarget(target);
    inEachRow([&](int row) {
        const Band& band = bands_[row];
        if (!band.paints) return;
        if (band.backed) band.paintRear(onTarget, *backdrop_, *onBackdrop, background);
        if (!hasBackground) band.paintBackground(onTarget, background);
        band.paintFront(onTarget);
    });
    version_ = target.version();

    // From the top down, each run joins an area that reaches the row above it, if that is worth it.
    std::vector<PixelRect> painted, open;
    for (const Band& band : bands_) {
        if (!band.paints) continue;
        band.forEachPainted([&](const PixelRect& run) {
            for (PixelRect& area : open)
                if (area.bottom() >= run.y && area.united(run).area() <= area.area() + run.area() + PIXELS_OF_A_CALL) {
                    area = area.united(run);
                    return;
                }
            open.push_back(run);
        });
        const int top = band.top();
        for (auto area = open.begin(); area != open.end();)
            if (area->bottom() <= top) {
                painted.push_back(*area);
                area = open.erase(area);
            } else {
                ++area;
            }
    }
    painted.insert(painted.end(), open.begin(), open.end());
    return painted;
}

}  // namespace platform
