/*
 * Holds the painter's frames against slower or simpler references. Sample figures are painted once
 * by the frame and once by Cairo itself, and the two may differ within set limits, since edges are
 * smoothed differently. Layers composed by a frame must instead equal the base class's result
 * exactly. A separate case covers a stroke so wide that its inner edge turns inside out.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "platform/drawing/cairo_figures.h"
#include "platform/native/cairo_painter.h"

namespace engine {
namespace {

// No multiple of the lanes, and narrower than the figures.
constexpr int WIDTH = 93, HEIGHT = 70;

const Colour INK = Colour::rgb(0x2050C0, 0.8);

// Cairo draws straight into the vector, which starts out transparent. The surface only borrows
// that memory, so context and surface are released before the pixels are handed back.
std::vector<std::uint32_t> paintedByCairo(const Figure& figure, const Matrix& transform) {
    std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
    cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT, WIDTH * 4);
    cairo_t* context = cairo_create(image);
    platform::setTransform(context, transform);
    platform::paintFigure(context, figure, {});
    cairo_destroy(context);
    cairo_surface_destroy(image);
    return pixels;
}

// The largest difference in any one channel: 0x80102030 and 0x80142033 are 4 apart. The casts to
// int come before the subtraction, which would wrap round if it were unsigned.
int distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return most;
}

// The stops begin at 0.1 and end at 0.9, so the colour beyond them is tested too. The paint's
// alpha of 0.9 also scales each stop: INK's 0.8 becomes 0.72. In the radial case the starting
// point lies 25 from the centre, inside the radius of 40.
Paint gradient(bool radial) {
    const std::vector<Gradient::Stop> stops{{0.1f, Colour::rgb(0xFF0000)}, {0.5f, INK}, {0.9f, Colour::rgb(0xFF00, 0)}};
    return {Colour::rgb(0, 0.9),
            std::make_shared<Gradient>(Gradient{radial, {30, 20}, {50, 35}, 40, {1, 0.2, 0, 0.8, 3, 0}, stops})};
}

std::map<std::string, Figure> samples() {
    const Path oval = Path::ellipse({-10, 10, 120, 50});
    Path zigzag, rings = Path::ellipse({10, 10, 60, 50}), dot;
    zigzag.moveTo({10, 55}).lineTo({25, 12}).lineTo({50, 45}).lineTo({52, 46}).curveTo({70, 70}, {90, 0}, {70, 15});
    rings.moveTo({25, 25}).lineTo({55, 25}).lineTo({40, 50}).close();
    dot.moveTo({40, 30}).lineTo({40, 30});
    const auto line = [](const Path& path, Stroke stroke) { return Figure{path, std::nullopt, stroke}; };
    // Some of these shapes are edge cases. The zigzag is left open, so filling has to close it;
    // the dot has no length, so nothing but its caps can show; and three dash lengths swap their
    // roles on each round: 9 on, 7 off, 2 on, then 9 off, 7 on, 2 off.
    return {
        {"non-zero", {rings, Paint{INK}}},
        {"even-odd", {rings, Paint{INK}, std::nullopt, true}},
        {"open fill", {zigzag, Paint{INK}}},
        {"linear", {oval, gradient(false)}},
        {"radial", {oval, gradient(true)}},
        {"clipped", {oval, Paint{INK}, Stroke{{}, 3}, false, std::make_shared<Path>(rings)}},
        {"round", line(zigzag, {{INK}, 9})},
        {"mitred", line(zigzag, {{INK}, 9, Stroke::Cap::square, Stroke::Join::miter})},
        {"bevelled", line(rings, {{INK}, 7, Stroke::Cap::butt, Stroke::Join::bevel})},
        {"dashed", line(oval, {{INK}, 4, Stroke::Cap::round, Stroke::Join::round, {9, 7, 2}})},
        {"dot", line(dot, {{INK}, 12})},
    };
}

TEST(Brush, PaintsWhatCairoPaints) {
    platform::CairoPainter painter;
    for (const auto& [name, figure] : samples()) {
        // The second transform mirrors, skews and shifts by fractions of a pixel. Its determinant
        // is -1.6 * 1.2 - 0.5 * 0.3 = -2.07, so setTransform accepts it.
        for (const Matrix& transform : {Matrix{}, Matrix{-1.6, 0.5, 0.3, 1.2, 100.3, -30.6}}) {
            const auto ours = painter.makeFrame(WIDTH, HEIGHT);
            ours->fill(std::array{&figure}, transform, {}, true);
            const std::vector<std::uint32_t> theirs = paintedByCairo(figure, transform);
            // The limit on the total is 1.5 * 93 * 70 = 9765, an average of one and a half levels
            // a pixel. A small patch painted wrongly could hide in that, so pixels more than 64
            // levels off are counted separately.
            int total = 0, farOff = 0;
            for (std::size_t i = 0; i < theirs.size(); ++i) {
                total += distance(ours->pixels()[i], theirs[i]);
                farOff += distance(ours->pixels()[i], theirs[i]) > 64;
            }
            // Edges may differ a little, and more in the few pixels where two of them cross.
            EXPECT_LT(total, 1.5 * WIDTH * HEIGHT) << name;
            EXPECT_LE(farOff, 4) << name;
        }
    }
}

TEST(Brush, APenWiderThanItsCurveLeavesNoHole) {
    platform::CairoPainter painter;
    // The curve has radii 4 and 3 about (10, 10) and the pen reaches 12 to either side, far past
    // the centre. Even the frame's corners are less than 11 from the curve, so all 400 pixels must
    // be solid black.
    const Figure ring{Path::ellipse({6, 7, 8, 6}), std::nullopt, Stroke{{}, 24}};
    const auto frame = painter.makeFrame(20, 20);
    frame->fill(std::array{&ring}, {}, {}, true);
    EXPECT_EQ(std::count(frame->pixels().begin(), frame->pixels().end(), 0xFF000000), 20 * 20);
}

TEST(Collage, ComposesWhatPlainBlitsDo) {
    platform::CairoPainter painter;
    const Figure disc{Path::ellipse({2, 2, 88, 66}), Paint{Colour::rgb(0xE08020)}};
    const auto source = painter.makeFrame(WIDTH, HEIGHT);
    source->fill(std::array{&disc}, {}, {}, true);

    const auto quick = painter.makeFrame(150, 100), plain = painter.makeFrame(150, 100);
    // For long enough that the two layers at the back are merged.
    for (int x = -40; x < 90; x += 3) {
        // The rearmost layer jumps from 45 to 40 once x reaches 50, after 30 unchanged frames,
        // though its area stays the same. Anything kept from earlier frames must then be made
        // anew. The other layers add fading, rotation, a cropped area and an overhang past the
        // frame's edge.
        const std::vector<Surface::Layer> layers{
            {source.get(), Matrix::translation(x < 50 ? 45 : 40, 0), {45, 0, 80, 70}},
            {source.get(), Matrix::translation(20, 10), source->bounds().moved(20, 10), 0.5},
            {source.get(), {0.9, 0.4, -0.4, 0.9, 60, x / 3.0}, {30, 0, 110, 90}},
            {source.get(), Matrix::translation(x, 25), {x + 21, 25, 60, 55}},
            {source.get(), Matrix::translation(70, 50), source->bounds().moved(70, 50), 0.3},
        };
        quick->compose(std::array{quick->bounds()}, INK, layers);
        // Naming Surface in the call bypasses the frame's own override and runs the base class's
        // version.
        plain->Surface::compose(std::array{plain->bounds()}, INK, layers);
        ASSERT_TRUE(std::equal(quick->pixels().begin(), quick->pixels().end(), plain->pixels().begin())) << x;
    }
}

}  // namespace
}  // namespace engine
