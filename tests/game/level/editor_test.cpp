/*
 * Drives the level editor through its panel and checks what comes back, both as XML on the
 * clipboard and as the restarted level. The fixture opens the editor on construction, a test
 * clicks and types in the fields, and finish presses the same button again to close the editor and
 * read the clipboard. LEVEL is written exactly as the editor writes, so an unedited level can be
 * compared as one whole string. PropertyText, the text form of attributes, is also tested on its
 * own.
 */
#include <gmock/gmock.h>

#include "game/level/editor/property_text.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace {

using namespace kibbo;
using support::TestGame;
using testing::HasSubstr;

/// In the editor's own form, with the values that a careless editor would harm.
constexpr const char* LEVEL =
    R"(<world backFrame="79" title="a &quot;b&quot; = c" music="music_short_j1 vol=0.5" sound_fon="">
  <aBlock x="400.12345" y="450" scaleX="3" scaleY="1" rotation="0" myDensity="0" id="NaN" tryJump="1" />
  <generator x="300" y="200" scaleX="1" scaleY="1" rotation="0" myDensity="0" id="3" tryJump="1" generates="aBlockR|myDensity='1'" delay="1" speedX="0" speedY="0" delId="0" max="1" auto="1" snd="" />
  <kibboBig x="500" y="300" scaleX="1" scaleY="1" rotation="0" start_frame="0" />
</world>
)";

class Editor : public testing::Test {
protected:
    Editor() { game.play("wait 2 \n click editLevelBtn"); }

    std::string finish() {
        game.play("click editLevelBtn");
        return game.host().clipboard();
    }

    void retype(const std::string& field, const std::string& text) {
        game.play("click " + field);
        // The stage takes keys and text without being told a field, so the click has to come
        // first. The A with its flag set selects the old text, which the typed text then replaces.
        game.runtime().stage().keyDown(KeyboardEvent('A', true));
        game.runtime().stage().textInput(text);
        game.play("key enter");
    }

    TestGame game{{.develop = true, .entry = 2, .level = LEVEL}};
};

TEST_F(Editor, WritesBackUnharmedWhatWasNotEdited) {
    // Fields are entered and committed without a change, first on the generator and then on the
    // level itself, which a click on the bare spot at 560 230 selects. The empty, quoted and NaN
    // values must survive this, and so must the five decimals of the block's x.
    game.play("click generator \n click property_txt \n key enter \n click rot_txt \n key enter");
    game.play("click 560 230 \n click property_txt \n key enter \n click fon_btn \n key r");
    EXPECT_EQ(finish(), LEVEL);
}

TEST_F(Editor, AnEditComesBackAsXmlAndAsTheRestartedLevel) {
    // The drag moves the block by 30 and -20, so x goes from 400.12345 to 430.12345, written as
    // 430.123, and y from 450 to 430.
    game.play("drag 420 450 to 450 430");
    retype("rot_txt", "15");
    // Text that is no number leaves the scale at 3.
    retype("xs_txt", "nonsense");
    // The x given here does not move the block, the id is taken, and tryJump without a value is
    // written as undefined.
    retype("property_txt", "x=1 id=8 tryJump");
    game.play("click 560 230");
    // A name that begins with a digit cannot be an XML attribute, so 9lives is dropped while the
    // pairs around it are kept.
    retype("property_txt", "title=edited 9lives=x music=\"music_loop_j vol=0.2\"");

    const std::string xml = finish();
    EXPECT_THAT(xml, HasSubstr(R"(<world backFrame="79" title="edited" music="music_loop_j vol=0.2">)"));
    EXPECT_THAT(
        xml,
        HasSubstr(
            R"(x="430.123" y="430" scaleX="3" scaleY="1" rotation="15" myDensity="0" id="8" tryJump="undefined")"));
    // Finishing has also restarted the level outside the editor, where the new id already finds
    // the block.
    EXPECT_FALSE(WorkZone::iAm->isEditLevel);
    EXPECT_NEAR(game.get<PhysicsMovie>("aBlock#8").getPosW().x, 430.123, 0.01);
}

TEST_F(Editor, ShowingTheLevelAgainDropsItsTypedText) {
    retype("property_txt", "title=typed");
    // Selecting the block and then the level fills the field afresh, and the typed title is lost.
    // When finish follows the typing directly, as in the test before, the title is kept.
    game.play("click 420 450 \n click 560 230");
    EXPECT_EQ(finish(), LEVEL);
}

TEST_F(Editor, AddsDuplicatesReordersAndDeletes) {
    const auto choose = [this](const char* letter) {
        game.play(std::string("click list_mc \n type \"") + letter + "\" \n key enter");
    };
    choose("a");
    choose("j");  // takes the place of the block, which was not moved
    EXPECT_TRUE(game.get<Container>("jumpPoint").contains(game.runtime().stage().objectAt({100, 250})))
        << "the panel leaves a new element within reach";
    // The order starts as aBlock, generator, kibboBig, jumpPoint. The first click moves jumpPoint
    // below kibboBig, the double click appends a copy of the block, and the generator is then
    // deleted, which leaves the list expected below.
    game.play("click depthMinus_btn \n doubleclick 420 450 \n wait 1 \n click generator \n click del_btn");
    finish();

    std::vector<std::string> tags;
    for (const PhysicsMovie* element : WorkZone::iAm->physObjs) {
        if (element->addMeInXml()) tags.push_back(element->classS);
    }
    EXPECT_THAT(tags, testing::ElementsAre("aBlock", "jumpPoint", "kibboBig", "aBlock"));
}

/// An element changes its own filters, as a switch does when a hero arms it, or when it leaves the level.
TEST_F(Editor, TheSelectionMarkLeavesAnElementsOwnFiltersAlone) {
    const engine::Filter own = engine::Filter::glow(0xFFFFFF, 1, 4, 1);
    auto& block = game.get<PhysicsMovie>("aBlock");
    game.play("click 420 450");
    // Added while the selection mark is in the same list, so deselecting must take out the mark
    // alone and not restore or empty the list.
    block.filters.push_back(own);
    game.play("click 560 230");
    EXPECT_EQ(block.filters, std::vector{own});

    game.play("click generator");
    // This clears the mark as well, so neither deleting nor deselecting may count on finding it.
    game.get<PhysicsMovie>("generator").filters.clear();
    game.play("click del_btn \n click 420 450");
    block.filters.clear();
    game.play("click 560 230");
    EXPECT_EQ(finish().find("<generator"), std::string::npos);
}

TEST(PropertyText, CarriesAnyValue) {
    // The values hold what could end a pair too early: nothing, a space, quotes, an equals sign, a
    // backslash. The value of e is also the name of the next attribute, which would mislead a
    // search by name.
    const ElementRecord record{"", {{"a", ""}, {"b", "x y"}, {"c", "k='1'"}, {"d", "\"\\"}, {"e", "f"}, {"f", "1"}}};
    ElementRecord byPairs, byName;
    PropertyText::applyPairs(PropertyText::write(record), byPairs);
    PropertyText::applyNamed(PropertyText::write(record), {"a", "b", "c", "d", "e", "f"}, byName);
    EXPECT_EQ(byPairs.attributes, record.attributes);
    EXPECT_EQ(byName.attributes, record.attributes);
}

}  // namespace
