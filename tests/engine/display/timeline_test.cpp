/*
 * Builds small clip definitions in code, puts them on the stage of a Runtime and steps it by hand,
 * so that frame scripts, timers and tweens can be checked against exact frames and times. Most
 * checks go through a shared log: note() makes a callback that adds a word, and the order of the
 * words is the order in which things ran. Callbacks are tied to an Owner, whose death must silence
 * them.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/assets/clip_source.h"
#include "engine/display/movie_clip.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "engine/time/timer.h"
#include "support/clip_defs.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

class Timeline : public testing::Test {
protected:
    MovieClip* show(std::shared_ptr<const ClipDef> def) { return run.stage().addChild(make<MovieClip>(def)); }
    // Steps whole frames without a clock of its own. At the stage's starting rate 24 of them make
    // a second, which the tween test relies on.
    void frames(int count) {
        while (count-- > 0) run.advanceFrame();
    }
    auto note(std::string word) {
        return [this, word] { log.push_back(word); };
    }

    Runtime run{{}, 650, 500, 1};
    Owner owner;
    std::vector<std::string> log;
};

TEST_F(Timeline, ChildrenComeAndGoWithFramesInTheirLayersOrder) {
    MovieClip* clip = show(timeline(4, {nested("back", timeline(1), 2, 3), nested("always", timeline(9), 1, 4)}));
    clip->addChild(make<Container>())->name = "added";
    const auto names = [clip] {
        std::vector<std::string> found;
        for (const DisplayObject* child : clip->children()) found.push_back(child->name);
        return found;
    };
    frames(1);
    EXPECT_THAT(names(), ElementsAre("back", "always", "added"));
    const Watch<MovieClip> dropped = clip->clip("back");
    frames(3);
    // The steps go 2, 3, 4 and back to 1, so "back", which spans frames 2 to 3, is gone, while
    // "always" spans the whole loop and has counted four steps from its own frame 1.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THAT(names(), ElementsAre("always", "added"));
    EXPECT_EQ(dropped, nullptr);
    EXPECT_EQ(clip->clip("always")->currentFrame(), 5) << "a child that spans the loop plays on";
}

TEST_F(Timeline, InnerClipsRestartOnlyOnArrivalFromAnotherFrame) {
    const auto inner = timeline(10);
    MovieClip* clip = show(timeline(2, {nested("in", inner, 1, 1), nested("in", inner, 2, 2)}, {{"a", 1}, {"b", 2}}));
    clip->stop();
    frames(3);
    // The clip already stands on frame 1, so this is no arrival and the inner clip keeps its frame
    // 4. Going to "b" and back does replace it, and the new one starts at 1.
    EXPECT_TRUE(clip->gotoAndStop("a"));
    EXPECT_FALSE(clip->gotoAndStop("missing"));
    EXPECT_EQ(clip->clip("in")->currentFrame(), 4);
    clip->gotoAndStop("b");
    clip->gotoAndStop("a");
    EXPECT_EQ(clip->clip("in")->currentFrame(), 1);
}

TEST_F(Timeline, ScriptsRunAfterTheTickOnEachArrivalUntilTheirOwnerDies) {
    MovieClip* clip = show(timeline(3));
    auto scriptOwner = std::make_unique<Owner>();
    clip->setFrameScript(2, *scriptOwner, note("script"));
    run.frames.listen(ENTER_FRAME, &owner, [&] { log.push_back(std::to_string(clip->currentFrame())); });
    frames(2);
    // Coming from frame 3 this is an arrival, and the script runs at once, without a tick. The
    // second call finds the clip on frame 2 already and runs nothing.
    clip->gotoAndPlay(2);
    clip->gotoAndPlay(2);
    scriptOwner.reset();
    frames(3);
    // The last "2" has no "script" after it because the script's owner died before that arrival.
    EXPECT_THAT(log, ElementsAre("2", "script", "3", "script", "3", "1", "2"));
}

TEST_F(Timeline, KeysMoveAChildUntilCodeDoesAndSyncedClipsStopWithTheirParent) {
    Layer moving = square(10, "moving");
    moving.tracks[Layer::X].keys = {{1, 0}, {11, 100}};
    Layer synced = nested("synced", timeline(11), 1, 11);
    synced.synced = true;
    MovieClip* clip = show(timeline(11, {moving, synced}));
    frames(3);
    // Frame 4 is three of the ten steps from key 1 to key 11, so x is 30.
    EXPECT_DOUBLE_EQ(clip->child("moving")->x(), 30);
    // Setting any position from code ends the hold of the keys on the whole child: x stays 30 on
    // the later frames, though only y was set.
    clip->child("moving")->setY(5);
    frames(2);
    clip->stop();
    frames(2);
    EXPECT_EQ(clip->child("moving")->position(), (Point{30, 5}));
    EXPECT_EQ(clip->clip("synced")->currentFrame(), 6);
}

TEST_F(Timeline, AScriptMayRemoveItsOwnTreeAndNothingOfItRunsAfterwards) {
    const Watch<MovieClip> outer = show(timeline(3, {nested("in", timeline(3), 1, 3)}));
    outer->clip("in")->setFrameScript(2, *outer, note("inner script"));
    // The inner script, this call and the tween are all due after the outer script removes the
    // tree. Each is owned by the outer clip, so none may reach the log.
    run.clock.callLater(*outer, 100, note("delayed call"));
    run.tweens.add(*outer, outer, {.x = 9, .seconds = 0.1, .onComplete = note("tween")});
    outer->setFrameScript(2, *outer, [&] {
        // The clip leaves its parent, which held it, yet must live until its running script
        // returns, since the next line still reads it.
        outer->removeFromParent();
        log.push_back("still here on frame " + std::to_string(outer->currentFrame()));
    });
    frames(5);
    EXPECT_EQ(outer, nullptr);
    EXPECT_THAT(log, ElementsAre("still here on frame 2"));
}

TEST_F(Timeline, TimersFireInOrderBetweenFramesAndWhileFramesStandStill) {
    run.frames.listen(ENTER_FRAME, &owner, note("frame"));
    Timer repeating(30, note("timer"));
    repeating.start();
    run.clock.callLater(owner, 2, note("second"));
    run.clock.callLater(owner, 0, note("first"));
    run.clock.cancel(run.clock.callLater(owner, 5, note("cancelled")));
    run.advance(50);
    run.stage().setFrameRate(0);
    run.advance(50);
    // Calls fire by due time, not by order of asking: 0, 2, then the timer at 30 ms, and the frame
    // at about 42 ms. With the frame rate at 0 the timer still fires at 60 and 90 ms.
    EXPECT_THAT(log, ElementsAre("first", "second", "timer", "frame", "timer", "timer"));
}

TEST_F(Timeline, ALaterTweenTakesItsPropertiesFromAnEarlierOne) {
    MovieClip* clip = show(timeline(1));
    run.tweens.add(owner, clip,
                   {.x = 100, .alpha = 0, .seconds = 1, .easing = Easing::linear, .onComplete = note("a")});
    run.tweens.add(owner, clip, {.y = 100, .seconds = 1, .onComplete = note("outdone")});
    frames(12);
    EXPECT_NEAR(clip->x(), 50, 1e-6);
    run.tweens.add(owner, clip, {.x = -5, .y = 7, .seconds = 0.2, .delaySeconds = 1, .onComplete = note("b")});
    // The new tween takes x from the first, which lives on for its alpha, and y from the second,
    // which has nothing left and is dropped without its onComplete. Hence two tweens now, and no
    // "outdone" in the log.
    EXPECT_EQ(run.tweens.count(clip), 2);
    frames(40);
    EXPECT_EQ(clip->position(), (Point{-5, 7}));
    EXPECT_EQ(clip->alpha(), 0);
    EXPECT_THAT(log, ElementsAre("a", "b"));
}

/// Clips by class name, as the built library lends them.
class Named : public ClipSource {
public:
    // std::less<> lets find() look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<const ClipDef>, std::less<>> clips;
    std::shared_ptr<const ClipDef> find(std::string_view className) override {
        const auto found = clips.find(className);
        return found == clips.end() ? nullptr : found->second;
    }
};

TEST(Pieces, AnotherWorldsPieceOfASharedClipIsNothingWhereItsWorldIsLeftOut) {
    Named library;
    library.clips["shared@4.1"] = timeline(1, {square(10, "ours")});
    Runtime run{{.clips = &library}, 650, 500, 1};
    const auto symbol = [](std::string name, int frame) {
        return Layer{.name = name, .content = Layer::Symbol{name}, .spans = {{frame, frame}}};
    };
    // The host holds a piece for frame 1 whose world this site leaves out, and one for frame 4 that it holds.
    MovieClip* host =
        run.stage().addChild(make<MovieClip>(timeline(5, {symbol("shared@1.1", 1), symbol("shared@4.1", 4)})));
    // No such clip is in the library, yet the child exists and is merely empty. A name without the
    // "@" part throws instead, as the last check shows.
    EXPECT_EQ(host->clip("shared@1.1")->numChildren(), 0);
    host->gotoAndStop(4);
    EXPECT_EQ(host->clip("shared@4.1")->numChildren(), 1);
    EXPECT_THROW(makeClip("missing"), std::runtime_error) << "a clip that is no piece is still missed";
}

}  // namespace
