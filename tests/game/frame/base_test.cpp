/*
 * Tests the display classes beneath the game on a bare stage, with no level or physics. Frames or
 * milliseconds are advanced by hand and clicks are sent to the stage; what the objects report is
 * gathered in one log or list and compared as a whole, so a wrong order or a repeated event fails
 * as well as a missing one.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/clip_source.h"
#include "engine/display/stage.h"
#include "game/frame/base_animation.h"
#include "game/frame/base_screen.h"
#include "game/frame/base_window.h"
#include "game/frame/my_func.h"
#include "support/clip_defs.h"

namespace {

using namespace kibbo;
using namespace support;
using testing::ElementsAre;

using Log = std::vector<std::string>;

// Writes each call of the two hooks into the shared log under its own name, which makes the order
// between nested objects visible.
class Probe : public Base {
public:
    Probe(std::string word, Log& log) : log_(log) { name = std::move(word); }

protected:
    void setEventListeners(bool on) override { log_.push_back(name + (on ? " on" : " off")); }
    void onMyBtnClick(DisplayObject* clicked) override { log_.push_back(name + " clicked " + clicked->name); }

private:
    // Held by reference, so the log has to outlive the probe.
    Log& log_;
};

/// A window's picture: 100 square, with a close button of 20 in its corner.
struct WindowLibrary : ClipSource {
    std::shared_ptr<const ClipDef> find(std::string_view className) override {
        if (className != "win") return nullptr;
        return timeline(1, {square(100), nested("close_btn", timeline(1, {square(20)}), 1, 1)});
    }
};

// The order of the members matters: run keeps a pointer to library, and objects still on its stage
// may refer to log. Members are destroyed in reverse, so run goes before both. stage refers into
// run and must follow it.
class Frame : public testing::Test {
protected:
    void click(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }

    WindowLibrary library;
    void frames(int count) {
        while (count-- > 0) run.advanceFrame();
    }

    Log log;
    Runtime run{{.clips = &library}, 650, 500, 1};
    Stage& stage = run.stage();
};

// The object is put on the stage and clicked twice, but the log holds a single round, so after the
// first removal it hears nothing more. The outer object is armed and retired before the inner one,
// while a click reaches the inner one first.
TEST_F(Frame, ABaseIsArmedOnceAndRetiredForGood) {
    const auto outer = make<Probe>("outer", log);
    outer->addChild(make<Probe>("inner", log))->addChild(make<MovieClip>(timeline(1, {square(100)})))->name = "art";
    for (int visit = 0; visit < 2; ++visit) {
        stage.addChild(outer);
        stage.pointerDown({5, 5});
        stage.pointerUp({5, 5});
        outer->removeMe();
    }
    EXPECT_THAT(
        log, ElementsAre("outer on", "inner on", "inner clicked art", "outer clicked art", "outer off", "inner off"));
}

TEST_F(Frame, ADelayedCallOutlivesItsObjectsStayButNotItsScreen) {
    BaseScreen* screen = stage.addChild(make<BaseScreen>());
    Base* leaving = screen->addChild(make<Base>());
    leaving->name = "left";
    leaving->funcLater([&] { log.push_back(leaving->name); }, 1);
    leaving->funcLater([&] { log.emplace_back("after the screen"); }, 2);
    leaving->removeMe();
    // At 1.5 s the first call has come although its object left at once. The second is due at 2 s,
    // but the screen goes before that, so it is dropped.
    run.advance(1500);
    screen->removeMe();
    run.advance(1500);
    EXPECT_THAT(log, ElementsAre("left"));
}

TEST_F(Frame, AOneShotLabelEndsAsItsInnerClipSays) {
    const struct {
        const char* label;
        bool backToStatic;
        int framesToEnd;  // -1: no end is reported
        const char* shownAfterwards;
    } cases[] = {{"long", true, 4, "stand"},
                 {"long", false, 4, "long"},
                 {"still", true, 0, "stand"},
                 {"bare", true, -1, "stand"}};
    // The five-frame clip under "long" reaches its last frame 4 frames after the start. The
    // one-frame clip under "still" is at its end at once, hence 0. Frame 4 holds no inner clip, so
    // "bare" reports no end, yet still gives way to "stand".
    const auto def = timeline(
        4, {nested("in_mc", timeline(3), 1, 1), nested("in_mc", timeline(5), 2, 2), nested("", timeline(1), 3, 3)},
        {{"stand", 1}, {"long", 2}, {"still", 3}, {"bare", 4}});

    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        const auto player = make<BaseAnimation1f>(stage.addChild(make<MovieClip>(def)));
        player->staticFrame = "stand";
        player->isEndAnimsStatic = test.backToStatic;
        std::vector<int> ends;
        const auto start = run.frameCount();
        // Ends are collected in a list, so that a second report within the 20 frames would show.
        player->endHandler = [&] { ends.push_back(int(run.frameCount() - start)); };
        player->showAnimation(test.label, false);
        frames(20);
        EXPECT_EQ(ends, test.framesToEnd < 0 ? std::vector<int>{} : std::vector{test.framesToEnd});
        EXPECT_EQ(player->anim(), test.shownAfterwards);
        EXPECT_EQ(player->i_mc->currentLabel(), test.shownAfterwards);
    }
}

TEST_F(Frame, AStretchOfFramesHoldsItsEndOrReturnsToTheStaticLabel) {
    // A stretch runs up to the frame before the next label: "wave" covers 3 to 7 and "rest" 1 to
    // 2. Held, the clip stops at 7; otherwise it goes on to "rest" and stops at its end, frame 2.
    MovieClip* clip = stage.addChild(make<MovieClip>(timeline(9, {}, {{"rest", 1}, {"wave", 3}, {"other", 8}})));
    const auto player = make<BaseAnimation>(clip);
    player->staticFrame = "rest";
    player->showAnimation("wave", true);
    frames(20);
    EXPECT_EQ(clip->currentFrame(), 7);
    player->showAnimation("wave");
    frames(20);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(Frame, AWindowKeepsItsClicksToItselfAndSaysOnceThatItHasClosed) {
    stage.addChild(make<Probe>("under", log))->addChild(make<MovieClip>(timeline(1, {square(650)})))->name = "floor";
    const auto window = make<BaseWindow>("win");
    window->setPosition({200, 200});
    window->listen(BaseWindow::CLOSE_EVENT, window.get(), [&] { log.emplace_back("closeWin"); });
    stage.addChild(window);

    // The floor below must not hear this click: the log checked further down has the floor only
    // once, after the window has closed.
    click({10, 10});  // beside the picture, on the backdrop
    EXPECT_EQ(window->parent(), &stage);
    // The window is at (200, 200) and its button covers 20 px from there, so (210, 210) hits the
    // button.
    click({210, 210});  // the close button
    EXPECT_TRUE(window->closedByMouse);
    EXPECT_FALSE(window->parent() || window->visible);
    click({10, 10});
    EXPECT_THAT(log, ElementsAre("under on", "closeWin", "under clicked floor"));

    const auto backed = make<BaseWindow>("win");
    // A window that is not on the stage has nothing to close: it answers false and stays as it is.
    EXPECT_FALSE(backed->adroidBack());
    EXPECT_TRUE(backed->visible);
    stage.addChild(backed);
    // Set by hand to show that closing by the back key clears the mark a mouse click would leave.
    backed->closedByMouse = true;
    EXPECT_TRUE(backed->adroidBack());
    EXPECT_FALSE(backed->parent() || backed->visible || backed->closedByMouse);
}

TEST_F(Frame, TheUtilitiesKeepToTheirEdges) {
    std::set<int> drawn;
    // random(n) gives 0 to n - 1. In 300 draws the chance of missing one of the three values is
    // negligible, so the check is steady despite the randomness.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(MyFunc::random(1), 0);
        drawn.insert(MyFunc::random(3));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));

    std::vector list{4, 7, 4};
    // Only the first match goes, which leaves {7, 4}; a value that is not in the list changes
    // nothing.
    MyFunc::removeArrElement(list, 4);
    MyFunc::removeArrElement(list, 9);
    EXPECT_THAT(list, ElementsAre(7, 4));

    EXPECT_EQ(MyFunc::hrefTo("Us", "l"), "<a href='l' target='_blank'><u><b>Us</b></u></a>");
    EXPECT_EQ(MyFunc::hrefTo("Us", "l", false), "<a href='l' target='_blank'><b>Us</b></a>");

    // Marker points are looked for from p1 on, and the first gap ends the search.
    const auto target = stage.addChild(make<MovieClip>(timeline(1, {square(50)})));
    // The target covers 100 to 150 both ways. p1 lies at (90, 90), outside it. p3 at (110, 110) is
    // inside but is not reached while p2 is missing. Adding p2 at (120, 120) closes the gap and
    // gives the hit.
    target->setPosition({100, 100});
    const auto clip = stage.addChild(make<Container>());
    clip->setPosition({90, 90});
    const auto marker = [&](const char* name, Point at) {
        Base::addChildExt(clip, make<Container>(), at.x, at.y)->name = name;
    };
    EXPECT_FALSE(MyFunc::isHitTest(clip, target));
    marker("p1", {0, 0});
    marker("p3", {20, 20});
    EXPECT_FALSE(MyFunc::isHitTest(clip, target));
    marker("p2", {30, 30});
    EXPECT_TRUE(MyFunc::isHitTest(clip, target));
}

TEST(MyFunc, NumbersAndTheirTextsAgree) {
    for (const char* text : {"0", "1", "-0.15", "1234567.125", "0.001"})
        EXPECT_EQ(MyFunc::numberText(*MyFunc::toNumber(text)), text);
    for (const char* text : {"NaN", "inf", "0x10", "1e999", "1.2.3", "-", "12 px"})
        EXPECT_EQ(MyFunc::toNumber(text), std::nullopt) << text;
    EXPECT_EQ(MyFunc::toNumber(""), 0);
    // The second argument is the number of steps in a unit, here tenths. A half goes up, not away
    // from zero: -102.5 becomes -102, hence -10.2.
    EXPECT_EQ(MyFunc::roundTo(-10.25, 10), -10.2);
}

}  // namespace
