/*
 * Checks sound elements, a scene of clickable figures and a comic, all by what they report:
 * recorded voices, events and the won state. Listeners are bound to a local Owner and collect
 * events in order, so a test can compare a whole sequence at once. Times are given in seconds for
 * sounds and in frames for the comic, whose length is known in frames.
 */
#include <gtest/gtest.h>

#include "game/app/game.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/scenes/mult.h"
#include "game/mechanisms/scenes/plimm_style_clicker.h"
#include "game/mechanisms/scenes/sound_element.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

TEST(SoundElement, LoopsOnceOrRepeatsAfterItsDelay) {
    TestGame game({.level = R"(<torch x="650" sound="torch_loop" center="0"/> <aSound/>
                               <aSound id="1" sound="horn" delay="0.9" repeatEvery="10"/>)"});
    game.wait(0.7);
    EXPECT_EQ(game.sounds().count("horn"), 0);
    game.wait(10);
    // The horn sounds first at 0.9 seconds and again at 10.9, so there is one by 10.7 and a second
    // by 11.1.
    EXPECT_EQ(game.sounds().count("horn"), 1);
    game.wait(0.4);
    EXPECT_EQ(game.sounds().count("horn"), 2);
    EXPECT_EQ(game.get<SoundElement>("aSound#1").valueProp("sound"), "horn") << "the editor would save the delay twice";

    ASSERT_EQ(game.sounds().count("torch_loop"), 1);
    for (const engine::Voice& voice : game.sounds().voices) {
        if (voice.clip != "torch_loop") continue;
        EXPECT_FALSE(game.sounds().stopped.contains(voice.id));
        // With the torch far to the right at x 650, the left gain must be under a tenth of the
        // right one.
        EXPECT_LT(voice.gains.left, voice.gains.right / 10);
    }
}

TEST(ClickScene, KeepsPressesOnItsClickersFromTheLevelAndReportsThem) {
    TestGame game({.level = R"(<aNotThrough x="325" y="450" scaleX="9"/> <bubbled_heroes x="215" y="230"/>)"});
    auto& scene = game.get<PlimmStyleClicker>("bubbled_heroes");
    std::string heard;
    Owner listener;
    scene.listen(PlimmStyleClicker::CLICK_REACT, &listener, [&](TextEvent& event) { heard += event.text + " "; });
    scene.listen(PlimmStyleClicker::FINISH_CLICKS, &listener, [&] { heard += "finished "; });
    WorkZone::iAm->listen(WorkZone::WORLD_MOUSE_DOWN, &listener, [&] { heard += "level "; });

    // The third click misses all the figures, and it alone reaches the level. The last figure
    // brings its own report first and then the finish.
    game.play("click 300 245 \n until idle \n click 135 230 \n until idle \n click 500 300 \n click 225 170");
    EXPECT_EQ(heard, "kibboMini kibboBig level vividIlim finished ");
}

/// A comic of 110 frames, borrowed from a scene of the workshop.
Mult& addComic() {
    const auto comic = make<Mult>("seed_arrival");
    // The frame and the name of the inner clip are set before initMe, and the comic gets its
    // parent before createMyObject.
    comic->myMC->gotoAndStop("static");
    comic->mc = "in_mc";
    comic->initMe();
    WorkZone::iAm->objectsMc->addChild(comic);
    comic->createMyObject();
    return *comic;
}

TEST(Comic, FadesTheMusicOutToEndWithItsLastFrameUnlessStopped) {
    for (const bool stopped : {false, true}) {
        TestGame game({.level = "<world backFrame='39' music='music_short_j1'/>"});
        bool faded = false;
        Owner listener;
        Game::iAm->listen(Game::MUSIC_FADED, &listener, [&] { faded = true; });
        Mult& comic = addComic();
        game.frames(20);
        if (stopped) comic.stopMult();
        // 20 + 86 = 106 frames leave four of the 110, so neither the fade nor the win may be
        // complete yet. The next four reach the last frame, where both must come together, or
        // neither if the comic was stopped.
        game.frames(86);
        EXPECT_FALSE(faded || game.holds("won"));
        game.frames(4);
        EXPECT_EQ(faded, !stopped);
        EXPECT_EQ(game.holds("won"), !stopped);
    }
}

}  // namespace
}  // namespace kibbo
