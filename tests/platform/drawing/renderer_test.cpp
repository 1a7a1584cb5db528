/*
 * Builds small display trees on a stage, paints them through Renderer into a Cairo frame, and
 * checks the pixels, the areas handed back and the bytes cached. The fixture keeps one frame and
 * one renderer for a whole test, so each render builds on what the last one left there. Reading a
 * point paints first, whereas the comparison with a new renderer takes the frame as it stands and
 * needs a render before it. Points are given in stage units, areas in frame pixels, two to a unit.
 */
#include "engine/display/renderer.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/display/bitmap.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/runtime.h"
#include "platform/native/cairo_painter.h"

namespace engine {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000, BLUE = 0x0000FF;

// The largest gap in a single channel, not the sum, with the alpha byte left out: 0xFF8080 and
// 0xFF7F82 are 2 apart.
int distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return most;
}

/// A white stage of 200x150 in a picture of twice the size.
class Rendering : public testing::Test {
protected:
    Shape* box(Container& parent, const Rect& rect, std::uint32_t rgb, double alpha = 1) {
        Shape* shape = parent.addChild(make<Shape>());
        shape->fill(Path::rectangle(rect), Colour::rgb(rgb, alpha));
        return shape;
    }
    Shape* disc(Container& parent, const Rect& rect, std::uint32_t rgb, double alpha = 1) {
        Shape* shape = parent.addChild(make<Shape>());
        shape->fill(Path::ellipse(rect), Colour::rgb(rgb, alpha));
        return shape;
    }

    std::vector<PixelRect> render() { return renderer.render(stage, *frame, view); }

    /// The colour that a point of the stage has now.
    std::uint32_t at(double x, double y) {
        // Painting first brings in the changes made since the last call. Half units address single
        // pixels: at(39.5, 60) reads column 79 of row 120.
        render();
        return frame->pixels()[int(y * 2) * frame->width() + int(x * 2)] & 0xFFFFFF;
    }

    /// The greatest difference in any channel from what a new renderer paints.
    int differenceFromFresh() {
        const auto fresh = painter.makeFrame(frame->width(), frame->height());
        // A renderer without any history has to paint everything, so a difference shows what the
        // kept one wrongly reused or failed to repaint.
        Renderer(painter, Colour::rgb(WHITE)).render(stage, *fresh, view);
        const auto ours = frame->pixels(), theirs = fresh->pixels();
        if (std::equal(ours.begin(), ours.end(), theirs.begin())) return 0;
        int most = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) most = std::max(most, distance(ours[i], theirs[i]));
        return most;
    }

    // The order of these members matters: the runtime takes the painter's address, the stage
    // belongs to the runtime, and frame and renderer are made from the painter. Destruction runs
    // the other way, so the painter goes last.
    platform::CairoPainter painter;
    Runtime run{{.painter = &painter}, 200, 150, 1};
    Stage& stage = run.stage();
    const Matrix view = Matrix::scaling(2, 2);
    std::unique_ptr<platform::CairoSurface> frame = painter.makeFrame(400, 300);
    Renderer renderer{painter, Colour::rgb(WHITE)};
};

TEST_F(Rendering, RepaintsOnlyWhatChanged) {
    box(stage, {0, 0, 200, 150}, BLUE);
    Shape* ball = disc(stage, {0, 0, 10, 10}, RED);
    EXPECT_EQ(render(), std::vector{frame->bounds()});
    EXPECT_TRUE(render().empty());

    ball->setPosition({150, 100});
    // Areas come in cells of 32 pixels. The ball left pixels 0 to 20 and now covers 300 to 320 by
    // 200 to 220, which lies in the cell at 288, 192. Both the cell it left and the one it entered
    // need paint.
    EXPECT_THAT(render(), testing::UnorderedElementsAre(PixelRect{0, 0, 32, 32}, PixelRect{288, 192, 32, 32}));

    renderer.invalidate();
    EXPECT_EQ(render(), std::vector{frame->bounds()});
}

// The fixed seed lets a failing step be reached again.
TEST_F(Rendering, FrameAfterFrameEqualsAFullRepaint) {
    std::mt19937 dice(7);
    const auto upTo = [&](double most) { return double(dice() % 10'000) * most / 10'000; };
    const auto pick = [&](const auto& list) { return list[dice() % list.size()].get(); };

    box(stage, {-300, 100, 900, 30}, 0x55AA33);
    // These references keep the objects alive while the changes below move them about the tree.
    std::vector<Ref<Container>> groups;
    std::vector<Ref<DisplayObject>> leaves, objects;
    for (int i = 0; i < 6; ++i) {
        // The first three groups lie on the stage and the other three inside them, so changes are
        // inherited through two levels.
        Container* group = (i < 3 ? &stage : groups[i - 3].get())->addChild(make<Container>());
        groups.emplace_back(group);
        objects.emplace_back(group);
        leaves.emplace_back(disc(*group, {-15, -10, 30, 20}, dice() & WHITE, 0.8));
        leaves.emplace_back(box(*group, {-5, -5, 40, 25}, dice() & WHITE));
    }
    leaves.emplace_back(groups[0]->addChild(make<TextField>(TextDef{"Jumpy", {}, 40, 20})));
    objects.insert(objects.end(), leaves.begin(), leaves.end());

    // Changes of parent and masks pick from the leaves alone, so no group can end up inside
    // itself. Re-adding an object to its own parent alters just its depth.
    const std::vector<std::function<void(DisplayObject&)>> changes{
        [&](auto& object) {
            object.setPosition({upTo(130) - 20, upTo(90) - 15});
        },
        [&](auto& object) { object.setX(object.x() + upTo(1)); },
        [&](auto& object) { object.setRotation(dice() % 2 * upTo(360)); },
        [&](auto& object) { object.setScale(0.7 + upTo(0.6)); },
        [&](auto& object) { object.setAlpha(std::min(0.3 + upTo(1.4), 1.0)); },
        [&](auto& object) { object.visible = dice() % 6; },
        [&](auto& object) { object.cacheAsBitmap = dice() % 2; },
        [&](auto& object) { object.colourTransform = ColourTransform::tint(Colour::rgb(RED), dice() % 2 * 0.5f); },
        [&](auto& object) { object.filters.assign(dice() % 4 == 0, Filter::dropShadow(upTo(4), 45, 0, 1, 4, 2, 2)); },
        [&](auto& object) { object.parent()->addChildAt(&object, int(dice() % 4)); },
        [&](auto&) { pick(groups)->addChildAt(pick(leaves), int(dice() % 4)); },
        [&](auto&) { pick(groups)->setMask(dice() % 3 ? nullptr : pick(leaves)); },
    };
    for (int step = 0; step < 800; ++step) {
        // None, one or two changes a step; a step without any must leave a correct frame too.
        for (int count = int(dice() % 3); count > 0; --count) changes[dice() % changes.size()](*pick(objects));
        const std::vector<std::uint32_t> before(frame->pixels().begin(), frame->pixels().end());
        const std::vector<PixelRect> areas = render();
        // This proves the frame right; the loop below proves the areas complete. A pixel repainted
        // but not reported would pass here, yet be stale for whoever copies just the areas.
        ASSERT_EQ(differenceFromFresh(), 0) << "at step " << step;
        // Whatever changed lies in the areas that are handed on.
        for (int i = 0; i < std::ssize(before); ++i) {
            const int x = i % frame->width(), y = i / frame->width();
            if (before[i] == frame->pixels()[i]) continue;
            ASSERT_TRUE(std::any_of(areas.begin(), areas.end(),
                                    [&](auto& area) {
                                        return !area.intersection({x, y, 1, 1}).empty();
                                    }))
                << x << ", " << y << " at step " << step;
        }
    }
}

TEST_F(Rendering, HandsOnOnlyTheCellsThatItRepainted) {
    // A thin beam across the stage fades, and a ball moves in a corner: the beam's box is mostly clear.
    Shape* beam = stage.addChild(make<Shape>());
    // Drawn around its own origin, so the beam turns about its middle. Rotated, its box spans
    // about 264 by 157 units and thus the whole frame of 120,000 pixels, while the beam itself is
    // 16 pixels thick.
    beam->fill(Path::rectangle({-150, -4, 300, 8}), Colour::rgb(BLUE));
    beam->setPosition({100, 75});
    beam->setRotation(30);
    Shape* ball = disc(stage, {0, 0, 10, 10}, RED);
    render();
    long long handedOn = 0;
    for (int step = 1; step <= 10; ++step) {
        beam->setAlpha(1 - step / 20.0);
        ball->setX(step);
        for (const PixelRect& area : render()) handedOn += area.area();
    }
    const PixelRect box = PixelRect::covering(view.apply(beam->getBounds(&stage))).intersection(frame->bounds());
    EXPECT_GT(box.area(), 100'000);
    EXPECT_LT(handedOn, 10 * box.area() / 2) << "less than half of the beam's box in each frame";
    EXPECT_EQ(differenceFromFresh(), 0);
}

TEST_F(Rendering, AFadingGroupDoesNotShowItsPartsThroughEachOther) {
    Container* figure = stage.addChild(make<Container>());
    box(*figure, {0, 0, 20, 20}, BLUE);
    box(*figure, {10, 0, 20, 20}, RED);
    figure->setAlpha(0.5);
    // Red hides blue within the group before the whole is halved over white. Fading each box by
    // itself would let blue through and give about 0xC04080.
    EXPECT_LE(distance(at(15, 10), 0xFF8080), 1);
}

TEST_F(Rendering, ColourTransformsApplyFromTheInsideOut) {
    Container* outer = stage.addChild(make<Container>());
    box(*outer, {0, 0, 20, 20}, 0x000000)->colourTransform = ColourTransform::tint(Colour::rgb(RED));
    outer->colourTransform = ColourTransform::tint(Colour::rgb(BLUE), 0.25);
    // Black becomes red first, then a quarter of blue is mixed in: 0.75 * 255 is 0xBF and 0.25 *
    // 255 is 0x40. The other order would end in pure red.
    EXPECT_LE(distance(at(10, 10), 0xBF0040), 1);
}

TEST_F(Rendering, AMaskCoversByItsShapeWhereverItIsInTheTree) {
    Container* holder = stage.addChild(make<Container>());
    holder->setPosition({50, 50});
    Shape* masked = box(stage, {0, 0, 200, 150}, RED);
    masked->setX(-10);

    // The disc has alpha 0 and still covers, as its shape alone counts. The point 52, 52 is inside
    // its rectangle but outside the ellipse.
    masked->setMask(disc(*holder, {0, 0, 40, 40}, BLUE, 0));
    EXPECT_EQ(at(70, 70), RED);
    EXPECT_EQ(at(52, 52), WHITE);

    holder->removeChildren();
    masked->setMask(box(*holder, {0, 0, 40, 40}, BLUE));
    EXPECT_EQ(at(50, 50), RED);
    // The mask stays at its holder's 50; had it followed the masked box's shift of -10, this point
    // would be red.
    EXPECT_EQ(at(49.5, 50), WHITE);
}

TEST_F(Rendering, FiltersLieBehindTheirObjectAndCountStagePixels) {
    Shape* shape = box(stage, {0, 0, 10, 10}, RED);
    shape->setPosition({40, 40});
    shape->setScale(4);

    // The blur of 8 reaches 4 stage units past the edge at 40, so 36.5 is tinted and 35.5 is not.
    // Were it scaled with the shape, it would reach 16.
    shape->filters = {Filter::glow(BLUE, 1, 8, 1)};
    EXPECT_EQ(at(41, 60), RED);
    EXPECT_LE(distance(at(39.5, 60), 0x8787FF), 2);  // just under half of the box lies on the shape
    EXPECT_EQ(at(39.5, 60), at(60, 80));
    EXPECT_NE(at(36.5, 60), WHITE);
    EXPECT_EQ(at(35.5, 60), WHITE);

    shape->filters = {Filter::dropShadow(10, 90, BLUE, 1, 0, 1)};
    // The box now spans -45 to -5, above the stage; its shadow, 10 lower, ends at 5.
    shape->setY(-45);  // the shadow shows although its object does not
    EXPECT_EQ(at(60, 4.5), BLUE);
    EXPECT_EQ(at(60, 5), WHITE);
}

TEST_F(Rendering, SlowThingsMoveByLessThanAPixel) {
    Shape* cloud = box(stage, {0, 0, 20, 20}, 0x000000);
    // 10.25 units are 20.5 pixels, so black covers half of column 20. At low quality the edge
    // falls on a whole pixel and that column stays white.
    cloud->setX(10.25);
    EXPECT_LE(distance(at(10, 10), 0x808080), 1);
    stage.quality = Stage::Quality::low;
    EXPECT_EQ(at(10, 10), WHITE);
}

TEST_F(Rendering, ALargeDrawingHasNoSeamsBetweenItsTiles) {
    Shape* strip = disc(stage, {0, -400, 3000, 1000}, BLUE, 0.5);
    // The disc covers the whole stage from an offset between pixels. Being half transparent, it
    // would show any overlap or gap of tiles as another colour.
    strip->setPosition({-1400.3, 0});
    const std::uint32_t colour = at(0, 0);
    EXPECT_NE(colour, WHITE);
    EXPECT_EQ(std::count(frame->pixels().begin(), frame->pixels().end(), colour | 0xFF000000), frame->bounds().area());
    // Painted whole, the drawing would take 6000 * 2000 * 4 bytes, about 48 million.
    EXPECT_LE(renderer.cachedBytes(), 5u << 20) << "only the tiles in view are painted";
}

TEST_F(Rendering, AZoomingSceneIsResampledAndComesToRestExact) {
    Shape* scene = stage.addChild(make<Shape>());
    for (int i = 0; i < 100; ++i) scene->fill(Path::ellipse({i % 10 * 16.0, i / 10 * 12.0, 14, 10}), Colour::rgb(RED));
    render();
    scene->setScale(1.01);
    render();
    const std::size_t bytes = renderer.cachedBytes();
    for (int step = 2; step <= 20; ++step) {
        scene->setScale(1 + step / 100.0);
        // The centre of the last ellipse, followed as it grows. The unchanged byte count below
        // shows that no new picture is kept for each scale.
        EXPECT_EQ(at(151 * scene->scaleX(), 113 * scene->scaleX()), RED);
    }
    EXPECT_EQ(renderer.cachedBytes(), bytes);

    // A few frames without change give the renderer time to replace the resampled picture with an
    // exact one.
    for (int still = 0; still < 12; ++still) render();
    EXPECT_EQ(differenceFromFresh(), 0);
}

TEST_F(Rendering, MemoryStaysWithinItsBudget) {
    Shape* flashing = box(stage, {0, 0, 200, 150}, BLUE);
    for (int step = 0; step < 100; ++step) {
        // Every step needs a new picture of 480,000 bytes; keeping all hundred would take 48
        // million, far above the limit.
        flashing->colourTransform = ColourTransform::tint(Colour::rgb(RED), float(step) / 100);
        render();
    }
    EXPECT_LT(renderer.cachedBytes(), 16u << 20);
}

TEST_F(Rendering, SurvivesDegenerateTransforms) {
    Shape* shape = disc(stage, {-10, -10, 20, 20}, RED);
    shape->filters = {Filter::glow(BLUE, 1, 4, 2)};
    // The ordinary scale comes last, to show that the extreme ones left nothing behind that spoils
    // later frames.
    for (const double scale : {0.0, 1e-200, 1e-4, 1e4, 1e9, 1e200, 1.0}) {
        shape->setScale(scale);
        render();
    }
    EXPECT_EQ(at(2, 2), RED);
}

TEST_F(Rendering, ABitmapKeepsWhatItsSourceShowedAndStaysSharp) {
    const Ref<Container> page = make<Container>();
    page->setPosition({500, 500});
    Shape* content = box(*page, {0, 0, 10, 40}, RED);
    const auto data = std::make_shared<BitmapData>(30, 30);
    // The page's own position of 500, 500 plays no part. Moved by 5 and clipped, the box fills 5
    // to 15 by 10 to 30 of the data, hence 20 to 60 by 40 to 120 on the stage.
    data->draw(*page, Matrix::translation(5, 0), Rect{0, 10, 100, 100});
    // Emptied after drawing, so red can come only from what the data kept.
    content->clear();

    stage.addChild(make<Bitmap>(data))->setScale(4);
    EXPECT_EQ(at(20, 40), RED);
    EXPECT_EQ(at(19.5, 40), WHITE);
    EXPECT_EQ(at(20, 39.5), WHITE) << "outside the clip";
    EXPECT_EQ(at(20, 120), WHITE) << "outside the picture";
}

TEST_F(Rendering, TextIsPaintedWhereItIsMeasuredInEveryScript) {
    TextField* field = stage.addChild(make<TextField>(TextDef{"", {.size = 24}, 190, 40}));
    for (const char* text : {"Kibbo", "Оцените", "قيّمنا", "评价", "평가"}) {
        field->setText(text);
        render();
        // The rightmost fully black pixel marks the end of the text. Softened edges do not count,
        // hence the tolerance. If nothing is painted this stays 0 and the comparison fails.
        int right = 0;
        for (std::size_t i = 0; i < frame->pixels().size(); ++i)
            if (frame->pixels()[i] == 0xFF000000) right = std::max(right, int(i % frame->width()));
        EXPECT_GT(field->textWidth(), 30) << text;
        EXPECT_NEAR(right / 2.0, TextField::PADDING + field->textWidth(), 4) << text;
    }
}

}  // namespace
}  // namespace engine
