/*
 * Draws a stretched body's picture from pieces that keep their proportions. The constructor
 * settles from the tag whether this is a ledge or solid turf, and createMyObject then cancels the
 * body's scale on the picture and lays the pieces in level pixels. A ledge gets a top only; turf
 * gets soil first, then the top, then plants, so that later pieces cover earlier ones. Stones and
 * plants are scattered by the position alone.
 */
#include "game/worlds/workshop/workshop_ground.h"

#include <array>

#include "game/mechanisms/solids/physics_char_not_through.h"

namespace kibbo {
namespace {

constexpr double UNSCALED_SIZE = 100;  // of the shape, and of the pieces that are stretched
constexpr double LARGEST_SCALE = 15;   // more than fills the world
constexpr double END_LENGTH = 20;
constexpr double MIDDLE_LENGTH = 60;
constexpr double TURF_DEPTH = 34;  // stones lie below this
constexpr Point STONE_CELL{85, 58};
constexpr double PLANT_SPACING = 70;

/// Scatters the same way in every attempt, and leaves the game's own chance alone.
Random scatterAt(Point place) {
    // A place of (100, 200) gives 3100 + 195400, so the seed is 198500. A negative sum wraps round
    // to a large unsigned seed, which does as well.
    return Random(std::uint64_t(std::llround(place.x * 31 + place.y * 977)));
}

}  // namespace

WorkshopGround::WorkshopGround(std::string_view tag) : PhysicsMovie(tag), picture_(addChild(make<Container>())) {
    picture_->decorative = true;
    jumpingThrough = tag == "ledge";
    setClassGeneral(jumpingThrough ? typeid(PhysicsMovie) : typeid(PhysicsCharNotThrough));
}

void WorkshopGround::createMyObject() {
    PhysicsMovie::createMyObject();
    // A body scaled by 3 gets a picture scaled by 1/3, so one unit inside it is one level pixel. A
    // scale of 0 would divide by zero.
    picture_->setScaleX(1 / scaleX());
    picture_->setScaleY(1 / scaleY());
    const Point size = Point{std::min(scaleX(), LARGEST_SCALE), std::min(scaleY(), LARGEST_SCALE)} * UNSCALED_SIZE;
    if (jumpingThrough) return layTop("ground_plank_end", "ground_plank_middle", size.x);
    laySoil(size);
    layTop("ground_turf_end", "ground_turf_middle", size.x);
    layPlants(size.x);
}

void WorkshopGround::laySoil(Point size) {
    const Point stretch = size / UNSCALED_SIZE;
    lay("ground_soil", {}, stretch);
    lay("ground_soil_side", {}, {1, stretch.y});
    // The right side is the left piece mirrored, so it reaches inwards from the edge.
    lay("ground_soil_side", {size.x, 0}, {-1, stretch.y});
    lay("ground_soil_foot", {0, size.y}, {stretch.x, 1});

    Random scatter = scatterAt(position());
    // A width of 300 gives 3 columns of 100 each; one narrower than a cell still gets one.
    const int columns = std::max(1, int(size.x / STONE_CELL.x));
    const double width = size.x / columns;
    for (double top = TURF_DEPTH; top + STONE_CELL.y * 0.7 < size.y; top += STONE_CELL.y) {
        lay("ground_soil_seam", {0, top + STONE_CELL.y * 0.6}, {stretch.x, 1});
        for (int column = 0; column < columns; ++column) {
            const Point at{(column + scatter.between(0.3, 0.7)) * width, top + scatter.between(4, 24)};
            const double scale = scatter.between(0.4, 1.3);
            // The scale is drawn even for a stone that is left out, so the ones after it keep
            // their places.
            if (scale > 0.6) lay("ground_pebble", at, {scale, scale});
        }
    }
}

void WorkshopGround::layTop(std::string_view endPiece, std::string_view middlePiece, double length) {
    const double between = length - 2 * END_LENGTH;
    // A length of 300 leaves 260 between the ends: 4 middles, each stretched from 60 to 65. At 40
    // or less there are none, and the ends meet or overlap.
    const int count = between > 0 ? std::max(1, int(std::lround(between / MIDDLE_LENGTH))) : 0;
    for (int i = 0; i < count; ++i)
        lay(middlePiece, {END_LENGTH + between * i / count, 0}, {between / count / MIDDLE_LENGTH, 1});
    lay(endPiece, {});
    lay(endPiece, {length, 0}, {-1, 1});
}

void WorkshopGround::layPlants(double length) {
    static constexpr std::array PLANTS{"ground_tuft", "ground_daisy", "ground_tuft", "ground_pink_flower"};
    Random scatter = scatterAt(position());
    // Steps vary from 28 to 112 pixels, and no plant starts on an end piece.
    for (double x = END_LENGTH; x < length - END_LENGTH; x += PLANT_SPACING * scatter.between(0.4, 1.6))
        lay(PLANTS.at(std::size_t(scatter.fraction() * PLANTS.size())), {x, 1});
}

void WorkshopGround::lay(std::string_view piece, Point at, Point scale) {
    MovieClip* clip = addChildExt(picture_, makeClip(piece), at.x, at.y);
    clip->setScaleX(scale.x);
    clip->setScaleY(scale.y);
}

}  // namespace kibbo
