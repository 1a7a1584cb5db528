/*
 * Checks the display tree on a live stage: who hears of joining and leaving, how events bubble,
 * what the pointer meets, and how bounds, dragging and buttons behave. box() builds named
 * containers with a 100 by 100 square, record() logs the events that reach one, and the tests then
 * send pointer input or change the tree. Where the tree changes under a resting pointer, a frame
 * must be advanced before the stage notices.
 */
#include <gmock/gmock.h>

#include "engine/display/shape.h"
#include "engine/display/simple_button.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "support/clip_defs.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Tree : public testing::Test {
protected:
    /// A container that holds a square of 100 from its origin.
    static Container* box(Container& parent, std::string name, Point at = {}) {
        Container* made = parent.addChild(make<Container>());
        made->name = std::move(name);
        made->setPosition(at);
        made->addChild(make<Shape>())->fill(Path::rectangle({0, 0, 100, 100}), {});
        return made;
    }

    template <class E>
    void record(DisplayObject* object, EventType<E> type) {
        // Logs "current type target", so a bubbled event shows both the object that heard it and
        // the one it began at.
        object->listen(type, &owner, [this](Event& event) {
            const auto nameOf = [](EventDispatcher* at) { return static_cast<DisplayObject*>(at)->name; };
            log.push_back(nameOf(event.currentTarget) + " " + std::string(event.type) + " " + nameOf(event.target));
        });
    }

    void click(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }

    Runtime run{{}, 650, 500, 1};
    Stage& stage = run.stage();
    Owner owner;
    std::vector<std::string> log;
};

TEST_F(Tree, EveryObjectHearsOnceOfJoiningAndLeavingButNotOfAMove) {
    const auto root = make<Container>();
    Container* inner = box(*root, "inner");
    record(inner, ADDED_TO_STAGE);
    record(inner, REMOVED_FROM_STAGE);
    // The box joins a root that is already on the stage, and its listener is attached only
    // afterwards. If the walk that tells the descendants reached it again, "late" would turn up in
    // the log.
    root->listen(ADDED_TO_STAGE, &owner, [&] { record(box(*root, "late"), ADDED_TO_STAGE); });
    // The stage must still be reachable while an object hears that it leaves; it is null only
    // afterwards.
    inner->listen(REMOVED_FROM_STAGE, &owner, [&] { EXPECT_EQ(inner->stage(), &stage); });

    stage.addChild(root);
    // Adding to a second parent on the same stage is a move, so neither event may fire.
    box(stage, "elsewhere")->addChild(root);
    root->removeFromParent();
    EXPECT_THAT(log, ElementsAre("inner addedToStage inner", "inner removedFromStage inner"));
    EXPECT_EQ(inner->stage(), nullptr);
}

TEST_F(Tree, AClickBubblesThroughATreeThatItsFirstListenerRemoves) {
    const Watch<Container> outer = box(stage, "outer");
    Container* inner = box(*outer, "inner");
    const auto removed = [this] { log.emplace_back("a removed listener ran"); };
    inner->listen(CLICK, &owner, [&] {
        // The last argument, false, takes a listener off. It has not run yet in this dispatch and
        // must not run any more, just as the one added on the next line must wait for a later
        // event.
        inner->listen(CLICK, &owner, removed, false);
        inner->listen(CLICK, &owner, [this] { log.emplace_back("a new listener ran"); });
        inner->removeFromParent();
        outer->removeFromParent();
    });
    inner->listen(CLICK, &owner, removed);
    record(outer, CLICK);
    click({50, 50});
    // The path is settled before the first listener runs, so the outer box still hears the click
    // after both were removed, and is destroyed only when the dispatch is over.
    EXPECT_THAT(log, ElementsAre("outer click inner"));
    EXPECT_EQ(outer, nullptr);
}

/// A level that restarts from a key takes its key listeners off the stage and puts new ones on, all while the stage
/// dispatches that key. What the old ones held must go when the dispatch is over, or every restart keeps some.
TEST_F(Tree, ListenersThatGoDuringADispatchLetGoOfWhatTheyHoldAfterIt) {
    const auto held = std::make_shared<int>();
    auto attempt = std::make_unique<Owner>();
    const auto hold = [held] {};
    // The count is 2 here: the pointer itself and the copy inside the callable. Anything above
    // that is a copy kept by a listener.
    const long unheld = held.use_count();
    bool ownerDies = false;
    stage.listen(KEY_DOWN, &owner, [&] {
        if (ownerDies)
            attempt = std::make_unique<Owner>();
        else
            stage.listen(KEY_DOWN, attempt.get(), hold, false);
        stage.listen(KEY_DOWN, attempt.get(), [] {});
    });
    for (const bool dies : {false, true}) {
        ownerDies = dies;
        stage.listen(KEY_DOWN, attempt.get(), hold);
        stage.dispatchEvent(KEY_DOWN);
        EXPECT_EQ(held.use_count(), unheld) << (ownerDies ? "its owner died" : "it was removed");
    }
}

TEST_F(Tree, ThePointerMeetsWhatTakesInputAndShows) {
    Container* below = box(stage, "below");
    Container* above = box(stage, "above");
    Container* inner = box(*above, "inner");
    const auto hit = [this](double x = 50) { return stage.objectAt({x, 50})->name; };

    EXPECT_EQ(hit(), "inner");
    inner->mouseEnabled = false;
    EXPECT_EQ(hit(), "above");
    inner->mouseEnabled = true;
    above->mouseChildren = false;
    EXPECT_EQ(hit(), "above");
    // With mouseChildren off as well, the inner box is shut out although its own mouseEnabled is
    // on, so the pointer falls through to the box underneath.
    above->mouseEnabled = false;
    EXPECT_EQ(hit(), "below");

    below->hitArea = box(*below, "area", {200, 0});
    // A hit area replaces the object's own square and works while hidden: x 50 no longer hits, x
    // 250 does.
    below->hitArea->visible = false;
    EXPECT_EQ(hit(), "");
    EXPECT_EQ(hit(250), "below");
    // The mask starts at x 260, so 250 is cut off and 270 is not. It lies on top of the others but
    // takes no input itself.
    below->setMask(box(stage, "mask", {260, 0}));
    EXPECT_EQ(hit(250), "");
    EXPECT_EQ(hit(270), "below");
}

// The walk that advances clips visits only the containers among the children; that list must follow every change.
TEST_F(Tree, TheInnerContainersFollowEveryChangeOfTheChildren) {
    Container* root = stage.addChild(make<Container>());
    Container* a = box(*root, "a");
    root->addChild(make<Shape>());
    Container* b = box(*root, "b");
    Container* c = box(stage, "c");
    const auto inner = [&] {
        std::vector<std::string> names;
        for (const Container* container : root->innerContainers()) names.push_back(container->name);
        return names;
    };
    EXPECT_THAT(inner(), ElementsAre("a", "b"));
    root->swapChildren(a, b);
    EXPECT_THAT(inner(), ElementsAre("b", "a"));
    root->addChildAt(c, 1);
    EXPECT_THAT(inner(), ElementsAre("b", "c", "a"));
    // An index past the end counts as the end. The list follows the order of the children, with
    // the shape between them left out.
    root->addChildAt(b, 9);  // a move within the same parent
    EXPECT_THAT(inner(), ElementsAre("c", "a", "b"));
    a->removeFromParent();
    EXPECT_THAT(inner(), ElementsAre("c", "b"));
    root->removeChildren();
    EXPECT_TRUE(inner().empty());
}

TEST_F(Tree, BoundsCountHiddenChildrenButNotDecorativeOnes) {
    Container* outer = box(stage, "outer", {300, 200});
    box(*outer, "hidden", {100, 0})->visible = false;
    box(*outer, "glow", {0, 100})->decorative = true;
    outer->setScaleX(-0.5);
    // The hidden box widens the local bounds to 200 by 100 and the decorative one adds nothing. A
    // scale of -0.5 turns that into 100 to the left of x 300, hence 200 to 300.
    EXPECT_EQ(outer->getBounds(&stage), (Rect{200, 200, 100, 100}));
    EXPECT_EQ(outer->globalToLocal({250, 210}), (Point{100, 10}));

    Container* diamond = box(stage, "diamond", {100, 0});
    diamond->setRotation(45);
    EXPECT_TRUE(diamond->hitTestPoint({40, 10}));
    // The turned square's bounds run from about x 29 to 171, but at y 10 the square itself covers
    // only 90 to 110. The flag asks for the shape rather than the bounds.
    EXPECT_FALSE(diamond->hitTestPoint({40, 10}, true));
    EXPECT_TRUE(diamond->hitTestPoint({100, 70}, true));
    EXPECT_FALSE(diamond->hitTestObject(outer));
    diamond->setPosition({150, 100});
    // Bounds decide here, not shapes: the diamond's box now reaches about (221, 241) and overlaps
    // the other, though its slanted edge does not touch it.
    EXPECT_TRUE(diamond->hitTestObject(outer));
}

TEST_F(Tree, OverAndOutFollowWhatMovesOrGoesUnderARestingPointer) {
    Container* holder = stage.addChild(make<Container>());
    holder->name = "holder";
    holder->setButtonMode(true);
    Container* inner = box(*holder, "inner", {200, 0});
    record(holder, MOUSE_OVER);
    record(holder, MOUSE_OUT);
    stage.pointerMove({50, 50});
    inner->setX(0);
    run.advanceFrame();
    EXPECT_TRUE(stage.wantsHandCursor());
    inner->removeFromParent();
    run.advanceFrame();
    EXPECT_FALSE(stage.wantsHandCursor());
    // The out event begins at the holder because the inner box has left the tree by then.
    EXPECT_THAT(log, ElementsAre("holder mouseOver inner", "holder mouseOut holder"));
}

TEST_F(Tree, ClicksNeedOneTargetAndPairIntoDoubleClicks) {
    Container* target = box(stage, "t");
    target->doubleClickEnabled = true;
    record(target, CLICK);
    record(target, DOUBLE_CLICK);
    // Pressed on nothing and released on the box, so no click.
    stage.pointerDown({300, 300});
    stage.pointerUp({50, 50});
    click({50, 50});
    // Long enough that the next click starts a new pair. The second click of a pair arrives as a
    // double click in place of a click.
    run.advance(600);
    click({50, 50});
    click({50, 50});
    EXPECT_THAT(log, ElementsAre("t click t", "t click t", "t doubleClick t"));
}

TEST_F(Tree, AButtonShowsItsStatesOverOneSteadyShape) {
    Layer up = support::square(100), pressed = support::square(10);
    up.spans = {{1, 2}};
    pressed.spans = {{3, 3}};
    auto* button =
        stage.addChild(make<SimpleButton>(support::timeline(3, {up, pressed}, {{"up", 1}, {"over", 2}, {"down", 3}})));
    record(button, CLICK);
    // This point lies outside the small square of the "down" frame. If the shown frame decided
    // what the pointer meets, the button would lose it while pressed, and the click with it.
    stage.pointerMove({90, 90});
    EXPECT_EQ(button->currentLabel(), "over");
    stage.pointerDown({90, 90});
    run.advanceFrame();
    EXPECT_EQ(button->currentLabel(), "down");
    stage.pointerUp({90, 90});
    stage.pointerLeave();
    EXPECT_EQ(button->currentLabel(), "up");
    EXPECT_EQ(log.size(), 1);
}

TEST_F(Tree, ADraggedObjectKeepsItsGripAndItsLimits) {
    Container* outer = box(stage, "outer");
    outer->setScale(2);
    Container* dragged = box(*outer, "dragged", {10, 10});
    stage.pointerDown({40, 40});
    // The limits are in the parent's coordinates. The pointer moves 100 on the stage, which is 50
    // at scale 2, so the object goes from 10 to 60 on both axes and y is then held to 20.
    stage.startDrag(dragged, false, Rect{0, 0, 500, 20});
    stage.pointerMove({140, 140});
    stage.stopDrag();
    stage.pointerMove({0, 0});
    EXPECT_EQ(dragged->position(), (Point{60, 20}));
}

}  // namespace
