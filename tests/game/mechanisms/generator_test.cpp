/*
 * Checks how the text of a generator is parsed, what is made from it and when, and what must hold
 * before a pickup is taken. The text is a tag followed by quoted attributes, with bars between
 * them; parsing yields a record, or a fault and no record. Some tests call generateNow to get hold
 * of the made prop, others send signals or let time run and count the props in the level.
 */
#include "game/mechanisms/generators/generator.h"

#include <gtest/gtest.h>

#include "game/level/work_zone.h"
#include "game/mechanisms/generators/generator_spec.h"
#include "game/mechanisms/pickups/special_action.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

TEST(GeneratorSpec, ReadsValuesAsDataAndRefusesWhatIsMalformed) {
    // Inside double quotes an apostrophe and /> are plain text, and &amp; becomes &. Spaces around
    // the parts are dropped, a closing bar is allowed, and attributes keep their order.
    const auto record = GeneratorSpec::parse(R"(tip | text="it's &amp; />"|id = '3'|)").record;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->tag, "tip");
    EXPECT_EQ(record->attributes, (decltype(record->attributes){{"text", "it's & />"}, {"id", "3"}}));

    // Refused in turn are an empty text, a missing or two-word tag, values without proper quotes,
    // a nameless value, a name given twice and anything after the closing quote. A bar is refused
    // even inside quotes.
    for (const char* text : {"", "|id='1'", "a b", "a|id", "a|id=1", "a|id='", "a|id='1\"", "a|='1'", "a|id='1'|id='2'",
                             "a|id='1'/><b c='2'", "a|text='x|y'"}) {
        const GeneratorSpec spec = GeneratorSpec::parse(text);
        EXPECT_FALSE(spec.record) << text;
        EXPECT_FALSE(spec.fault.empty()) << text;
    }
}

TEST(Generator, LendsItsPlaceDepthAndScaleToWhatItMakes) {
    TestGame game({.level = R"(<generator x="120.5" y="80" scaleX="2" scaleY="3" generates="aBlock|x='9'|scaleX='-1'"/>
                               <exit x="600" y="400"/>)"});
    PhysicsMovie* made = game.get<Generator>("generator").generateNow();
    ASSERT_TRUE(made);
    // The generator's place wins over the x of 9 in its text, but its scale only fills gaps:
    // scaleX is the text's own -1, while scaleY, which the text leaves out, is the lent 3.
    EXPECT_EQ(made->position(), (Point{120.5, 80}));
    EXPECT_EQ(made->scaleX(), -1);
    EXPECT_EQ(made->scaleY(), 3);
    EXPECT_FALSE(made->addMeInXml());
    // The exit comes after the generator in the level, so the new prop must go in beneath it and
    // not on top of everything.
    EXPECT_LT(made->parent()->childIndex(made), made->parent()->childIndex(&game.get("exit")));
}

TEST(Generator, MakesOneForEachChangeFromOffToOnUpToItsLimit) {
    TestGame game({.level = R"(<generator generates="aBlock" max="2" snd="horn"/>)"});
    auto& generator = game.get<Generator>("generator");
    const auto countAfter = [&](std::initializer_list<bool> signals) {
        const std::size_t before = game.find("aBlock").size();
        for (const bool on : signals) generator.contactMySwitch(on, nullptr);
        // A signal only orders the prop; it appears in the wait that follows.
        EXPECT_EQ(game.find("aBlock").size(), before) << "made inside the signal";
        game.wait(0.2);
        return game.find("aBlock").size();
    };
    EXPECT_EQ(countAfter({true}), 1u);
    EXPECT_EQ(countAfter({true}), 1u);
    // Two changes from off to on, but one was made before and the limit is 2, so just one more
    // comes.
    EXPECT_EQ(countAfter({false, true, false, true}), 2u);
    EXPECT_EQ(countAfter({false, true}), 2u);
    // One horn for each prop made; changes beyond the limit are silent.
    EXPECT_EQ(game.sounds().count("horn"), 2);
}

TEST(Generator, AnAutomaticOneIgnoresSignalsAndRestsWithTheGame) {
    TestGame game({.level = R"(<generator generates="aBlock" auto="1" delay="1"/>)"});
    game.get<Generator>("generator").contactMySwitch(true, nullptr);
    game.wait(2.5);
    // With a delay of 1 s, two are due within 2.5 s; a signal that was obeyed would have added
    // another.
    EXPECT_EQ(game.find("aBlock").size(), 2u);
    WorkZone::iAm->setPause(true);
    game.wait(5);
    EXPECT_EQ(game.find("aBlock").size(), 2u);
    WorkZone::iAm->setPause(false);
    game.wait(1.5);
    EXPECT_EQ(game.find("aBlock").size(), 3u);
}

TEST(Generator, AMalformedSpecMakesNothingButStillRemoves) {
    TestGame game({.level = R"(<generator generates="aBlock|id=1" delId="3"/> <aBlockR id="3"/>)"});
    auto& victim = game.get("aBlockR");
    // No prop comes of the faulty text, but delId is still carried out on the block with id 3.
    EXPECT_EQ(game.get<Generator>("generator").generateNow(), nullptr);
    EXPECT_FALSE(victim.visible);
}

TEST(Pickup, MustBeShownAndWithAHitPointBeCovered) {
    TestGame game({.level = R"(<aNotThrough x="325" y="450" scaleX="9"/> <kibboBig x="300" y="380"/>
                               <ship_key x="332" y="370" vis="0"/>)"});
    auto& key = game.get<SpecialAction>("ship_key");
    key.sndVis = "uniform_loop_j";
    game.wait(0.5);
    EXPECT_FALSE(key.beenTaken);

    // Big stands 32 to the left of the key, near enough to touch it but not to cover its point, so
    // this check holds the pickup back.
    key.checkHitPoint = true;
    key.show();
    game.wait(0.5);
    EXPECT_FALSE(key.beenTaken);
    // Copied, because its id is needed after more sounds have joined the list.
    const engine::Voice loop = game.sounds().voices.back();
    EXPECT_EQ(loop.clip, "uniform_loop_j");

    // Without the check a touch is enough, and taking the key must also end the loop that began
    // when it was shown.
    key.checkHitPoint = false;
    game.wait(0.5);
    EXPECT_TRUE(WorkZone::iAm->inventory.contains("ship_key"));
    EXPECT_EQ(game.sounds().count("win_sound"), 1);
    EXPECT_TRUE(game.sounds().stopped.contains(loop.id));
}

}  // namespace
}  // namespace kibbo
