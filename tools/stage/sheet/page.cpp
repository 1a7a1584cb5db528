/*
 * Lays strips of pictures out on one page. A single scale is chosen for all strips from their
 * total area, and the page's width follows from it. Each strip then becomes a block of equal cells
 * under a title, and goes to the highest place found among the blocks already set down. Blocks are
 * placed in the order given and are not moved again.
 */
#include "stage/sheet/page.h"

#include "engine/display/shape.h"
#include "engine/display/text_field.h"

namespace stage {

using namespace engine;

namespace {

// In pixels.
constexpr double CELLS_AREA = 1700 * 1200;
constexpr double STRIP_OVERHEAD = 120 * 120;  // the area of its title and gaps
constexpr double TITLE_HEIGHT = 22;
constexpr double CELL_GAP = 3;
constexpr double STRIP_GAP = 12;
constexpr double CROSS_ARM = 6;

constexpr double PROPORTIONS = 1.7;
// These limits hold for a scale worked out here; one given in the options is used as it is.
constexpr double LARGEST_SCALE = 4;
constexpr double LEAST_SCALE = 0.3;

constexpr Colour CELL_COLOUR = Colour::rgb(0xCFE0E8);
constexpr Colour INK = Colour::rgb(0x33304A);
constexpr Colour CROSS_COLOUR = Colour::rgb(0xE0245E, 0.8);

Ref<TextField> makeCaption(const std::string& text, double size) {
    auto caption = make<TextField>(TextDef{text, {TextFormat::Face::plain, size, INK}});
    caption->setAutoSize(true);
    return caption;
}

Point cellSize(const Strip& strip, double scale) {
    return {std::ceil(strip.window.width * scale), std::ceil(strip.window.height * scale)};
}

Ref<Container> makeCell(const Strip& strip, const Strip::Cell& moment, double scale) {
    auto cell = make<Container>();
    // Where the clip's origin falls in the cell: a window that starts at x = -20 puts it 40 pixels
    // in at scale 2.
    const Point size = cellSize(strip, scale), origin = Point{strip.window.x, strip.window.y} * -scale;
    const Path outline = Path::rectangle({0, 0, size.x, size.y});
    Shape* mask = cell->addChild(make<Shape>());
    mask->fill(outline, {});
    cell->setMask(mask);
    cell->addChild(make<Shape>())->fill(outline, CELL_COLOUR);

    Bitmap* picture = cell->addChild(make<Bitmap>(moment.picture));
    picture->setScale(scale);
    // The picture has the clip's origin at Strip::ORIGIN, so this shift brings it to `origin`,
    // under the cross.
    picture->setPosition(origin - Strip::ORIGIN * scale);

    Shape* cross = cell->addChild(make<Shape>());
    for (const Point arm : {Point{CROSS_ARM, 0}, Point{0, CROSS_ARM}})
        cross->stroke(Path().moveTo(origin - arm).lineTo(origin + arm), CROSS_COLOUR, 1);
    if (strip.cells.size() > 1)
        cell->addChild(makeCaption(moment.caption, 11))->setBackground(Colour::rgb(0xFFFFFF, 0.6));
    return cell;
}

/// Gives the block's size.
Point fillBlock(Container& block, const Strip& strip, double scale, int columns) {
    const Point pitch = cellSize(strip, scale) + Point{CELL_GAP, CELL_GAP};
    // Rounds up, so 7 cells in 3 columns take 3 rows. `columns` must be at least 1.
    const int count = int(strip.cells.size()), rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i)
        block.addChild(makeCell(strip, strip.cells[i], scale))
            ->setPosition({i % columns * pitch.x, TITLE_HEIGHT + i / columns * pitch.y});
    const double titleWidth = std::ceil(block.addChild(makeCaption(strip.title, 14))->width());
    return {std::max(titleWidth, std::min(count, columns) * pitch.x), TITLE_HEIGHT + rows * pitch.y};
}

/// As many as fit, but no more than it takes for rows of even length.
int columnsFor(const Strip& strip, double scale, double pageWidth) {
    // The strip must have a cell, or `rows` would be 0 and divide the last line; filmStrips()
    // drops empty strips. With 7 cells and room for 6, two rows are needed, so the result is 4:
    // rows of 4 and 3, not of 6 and 1.
    const int count = int(strip.cells.size());
    const int fitting = std::max(int(std::lround(pageWidth / (cellSize(strip, scale).x + CELL_GAP))), 1);
    const int rows = (count + fitting - 1) / fitting;
    return (count + rows - 1) / rows;
}

/// The highest place for a block at the page's left edge or beside another block.
Rect highestPlace(const std::vector<Rect>& taken, Point size, double pageWidth) {
    const auto below = [&](double x) {
        Rect place{x, 0, size.x, size.y};
        for (const Rect& other : taken)
            if (other.left() < place.right() && other.right() > x) place.y = std::max(place.y, other.bottom());
        return place;
    };
    // The left edge is the fallback even for a block wider than the page. Another place must be
    // strictly higher to replace it.
    Rect best = below(0);
    for (const Rect& other : taken)
        if (const Rect place = below(other.right()); place.right() <= pageWidth && place.y < best.y) best = place;
    return best;
}

}  // namespace

Point layOutPage(Container& page, const std::vector<Strip>& strips, const SheetOptions& options) {
    // Starts at 1 so that a page without strips does not divide by zero below.
    double area = 1;
    for (const Strip& strip : strips) area += strip.window.width * strip.window.height * double(strip.cells.size());
    // Area grows with the square of the scale, hence the root: cells of 510000 pixels in all get a
    // scale of about 2.
    const double scale = options.scale.value_or(std::clamp(std::sqrt(CELLS_AREA / area), LEAST_SCALE, LARGEST_SCALE));
    const double pageWidth = std::sqrt((area * scale * scale + double(strips.size()) * STRIP_OVERHEAD) * PROPORTIONS);

    std::vector<Rect> taken;
    Rect all;
    for (const Strip& strip : strips) {
        Container* block = page.addChild(make<Container>());
        const Point size =
            fillBlock(*block, strip, scale, options.columns.value_or(columnsFor(strip, scale, pageWidth)));
        // The size reserved includes one gap, which the next line puts to the left of the block
        // and above it. The gap added to the result closes the right and bottom edges.
        const Rect place = highestPlace(taken, size + Point{STRIP_GAP, STRIP_GAP}, pageWidth);
        block->setPosition({place.x + STRIP_GAP, place.y + STRIP_GAP});
        taken.push_back(place);
        all = all.united(place);
    }
    return {all.width + STRIP_GAP, all.height + STRIP_GAP};
}

}  // namespace stage
