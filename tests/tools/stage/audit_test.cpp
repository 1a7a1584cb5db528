/*
 * Feeds an Audit with level elements, source code, clip needs and text fields, then compares the
 * set of fault strings that finish returns. Faults go both ways: names that are used but do not
 * exist, and clips or sounds that exist but go unused. The expectations name particular faults
 * rather than the full set, because the real clip library yields others too.
 */
#include "stage/check/audit.h"

#include <gmock/gmock.h>

#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/runtime.h"
#include "platform/native/native_services.h"

namespace stage {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// The two lists are the sounds that exist and those that are planned. kibb_jump stands in both,
// which is itself a fault. The native services must be declared before the audit, which takes
// their clips when it is constructed.
struct AuditTest : testing::Test {
    void readCode(const std::string& source) {
        for (const Literal& literal : literalsOf(source, "a.cpp")) audit.readLiteral(literal);
    }

    platform::NativeServices native;
    Audit audit{
        native.clips, {"win_sound", "key_sound", "kibb_fall1", "kibb_jump"}, {"bat_sound", "kibb_jump", "lever"}};
};

TEST_F(AuditTest, FindsWhatLevelsAndTheirGeneratorsNameInVain) {
    // A border names a clip by its ending: hedge is looked up as el_hedge.
    audit.readWorld({"world", {{"sound_fon", "fon_cave_loop"}, {"border", "hedge"}}}, "here");
    // Only the first word of a sound attribute is the name, so "win_sound vol=2" counts as a use
    // of win_sound.
    audit.readElement({"kibboBig", {{"sound", "1"}, {"snd", "win_sound vol=2"}, {"jumpSnd", "boing"}}}, "here");
    // A generator holds a tag and quoted attributes between bars, and these are checked like an
    // element's own. Being planned does not excuse bat_sound when a level names it.
    audit.readElement({"kibboBig", {{"generates", "ghost|id='2'|sound='bat_sound delay=1'"}}}, "here");
    // The value of id lacks its quotes, which makes the generator malformed.
    audit.readElement({"kibboBig", {{"generates", "kibboBig|id=2"}}}, "here");
    const std::set<std::string> faults = audit.finish();
    EXPECT_THAT(faults,
                IsSupersetOf({"missing sound fon_cave_loop: here", "missing clip el_hedge: here",
                              "missing row of the sound table boing: here", "missing clip el_ghost: here",
                              "missing sound bat_sound: here", "unused sound key_sound", "unused clip el_kibboMini"}));
    EXPECT_THAT(faults, Contains(StartsWith("malformed generator \"kibboBig|id=2\": here")));
    EXPECT_THAT(faults, Not(Contains("unused sound win_sound")));
    EXPECT_THAT(faults, Not(Contains("unused clip el_kibboBig")));
}

TEST_F(AuditTest, FindsWhatTheCodeNamesInVainAndCountsNamesThatItPutsTogether) {
    // The text is full of traps for the reader of literals. Names in a comment neither cause a
    // fault nor count as a use, so key_sound stays unused. The quoted quotation mark must not open
    // a string, or mc_ghost would be lost, and the mark in 1'000 must not open a character.
    readCode(R"text(// makeClip("comment") and "key_sound"
        if (c == '"') makeClip("mc_ghost");
        playSound("kibb_fall" + number, 1'000); playSound("bat_sound"); playSoundHere("typo vol=2");
        sound = "torch_loop"; row({"kibboMini"});
        makeClip(isWeb() ? "wide" : "narrow"); panel = "mc_lost"; makeClip("cloud_no" + n); makeClip("menu_pause" + n);)text");
    // A literal that is joined to something counts as the beginning of a name: "kibb_fall" covers
    // kibb_fall1, while "cloud_no" fits no clip and is reported with dots. Both branches of a
    // conditional are checked.
    const std::set<std::string> faults = audit.finish();
    EXPECT_THAT(faults, IsSupersetOf({"missing clip mc_ghost: a.cpp:2", "missing row of the sound table typo: a.cpp:3",
                                      "missing sound torch_loop: a.cpp:4", "unused sound key_sound",
                                      "missing clip wide: a.cpp:5", "missing clip narrow: a.cpp:5",
                                      "missing clip mc_lost: a.cpp:5", "missing clip cloud_no...: a.cpp:5",
                                      "no longer planned, since it exists: kibb_jump"}));
    // "lever" is a tag whose clip is made and a sound that is not: it stays planned.
    ASSERT_THAT(native.clips.classNames(), Contains("el_lever"));
    // Compared by their beginnings, since a fault may go on with the place where it was found, and
    // an exact comparison would then miss it.
    for (const char* sound :
         {"missing clip comment", "missing clip menu_pause", "missing sound bat_sound", "unused sound kibb_fall1",
          "unused clip el_kibboMini", "no longer planned, since it exists: lever"}) {
        EXPECT_THAT(faults, Not(Contains(StartsWith(sound))));
    }
}

TEST_F(AuditTest, KeepsSoundsMadeAheadUntilSomethingPlaysThem) {
    // The fourth list holds what was made ahead of its use. key_sound exists and is not played, so
    // it is left in peace; win_sound is played below and no longer belongs there; bat_sound does
    // not exist. dead_sound is not listed and so is plainly unused.
    Audit ahead{native.clips, {"win_sound", "key_sound", "dead_sound"}, {}, {"key_sound", "win_sound", "bat_sound"}};
    ahead.readElement({"kibboBig", {{"sound", "win_sound vol=2"}}}, "here");
    const std::set<std::string> faults = ahead.finish();
    EXPECT_THAT(faults, IsSupersetOf({"unused sound dead_sound", "no longer ahead, since something plays it: win_sound",
                                      "made ahead, yet missing: bat_sound"}));
    for (const char* fault : {"unused sound key_sound", "no longer ahead, since something plays it: key_sound"}) {
        EXPECT_THAT(faults, Not(Contains(fault)));
    }
}

TEST_F(AuditTest, KeepsClipsMadeAheadAndWhatTheyShowUntilSomethingShowsThem) {
    // The map's pictures of a world whose map is still to come, and a clip that only its pictures show.
    Audit waiting{native.clips, {}, {}, {"brinna_pictures"}};
    std::set<std::string> faults = waiting.finish();
    for (const char* clip : {"brinna_pictures", "glade_scene"}) {
        EXPECT_THAT(faults, Not(Contains("unused clip " + std::string(clip))));
    }
    // Shows that unused clips are still reported, so the silence about the two above comes from
    // the list.
    EXPECT_THAT(faults, Contains("unused clip el_tip_jump_right"));
    EXPECT_THAT(faults, Not(Contains(StartsWith("made ahead"))));

    // A second audit with the same list, in which the clip is needed.
    Audit shown{native.clips, {}, {}, {"brinna_pictures"}};
    shown.needClip("brinna_pictures", "here");
    EXPECT_THAT(shown.finish(), Contains("no longer ahead, since something shows it: brinna_pictures"));
}

TEST_F(AuditTest, FindsTextThatItsFieldCutsOffShownOrNot) {
    using engine::TextDef, engine::TextField;
    engine::Runtime run{{}, 650, 500, 1};
    auto panel = engine::make<engine::Container>();
    panel->name = "panel";
    // The panel is hidden to show that its texts are examined all the same.
    panel->visible = false;
    run.stage().addChild(panel);
    struct Case {
        const char* name;
        TextDef def;
        bool autoSize;
        bool isCut;
    };
    // wrapped_txt and growing_txt have the same definition and differ only in the automatic size,
    // which lets the second make room. An empty text is not cut off even in a field of 1 by 1.
    const Case cases[] = {
        {"roomy_txt", {"Play", {.size = 12}, 100, 24}, false, false},
        {"narrow_txt", {"Puzzles and code", {.size = 12}, 40, 24}, false, true},
        {"low_txt", {"Puzzles and code", {.size = 12}, 200, 8}, false, true},
        {"wrapped_txt", {"one two three four five six", {.size = 12}, 60, 24, true}, false, true},
        {"growing_txt", {"one two three four five six", {.size = 12}, 60, 24, true}, true, false},
        {"empty_txt", {"", {.size = 12}, 1, 1}, false, false},
    };
    for (const Case& c : cases) {
        TextField* field = panel->addChild(engine::make<TextField>(c.def));
        field->name = c.name;
        field->setAutoSize(c.autoSize);
    }
    audit.readTexts(run.stage(), "menu");
    const std::set<std::string> faults = audit.finish();
    for (const Case& c : cases) {
        // The place is the path of names below the stage, which is why the panel and the fields
        // are named.
        const std::string fault = "text cut off in panel." + std::string(c.name) + ", \"" + c.def.text + "\": menu";
        EXPECT_EQ(faults.contains(fault), c.isCut) << c.name;
    }
}

}  // namespace
}  // namespace stage
