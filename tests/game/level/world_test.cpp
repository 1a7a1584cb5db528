/*
 * Checks the world of a level from the text of its attributes to its bodies: finding partners,
 * shape, mass, ground groups, contacts, removal and collision bits. The World tests build a small
 * level from XML, act on elements found by path or through the WorkZone, and let frames pass where
 * an effect needs them. Positions are in pixels with y growing downwards, while the outlines of
 * shapes are in metres. Feeler is an element of the test's own that records its contacts.
 */
#include <gmock/gmock.h>

#include "game/level/support_elements.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace {

using namespace kibbo;
using support::TestGame;
using testing::ElementsAre;

constexpr const char* FLOOR = R"(<aNotThrough x="325" y="450" scaleX="7" id="99"/>)";

// Grows an empty rectangle at the first corner to take in the others, so the order of the corners
// does not matter and mirrored or turned shapes work too. The result is scaled from metres to
// pixels.
Rect outlineOf(const PhysicsMovie& element) {
    const std::vector<Point> corners = element.myShapes.at(0)->outline();
    Rect bounds{corners[0].x, corners[0].y};
    for (const Point corner : corners) bounds = bounds.united({corner.x, corner.y});
    return Matrix::scaling(PIXELS_PER_METRE, PIXELS_PER_METRE).apply(bounds);
}

TEST(Attributes, AreReadByTheKindOfTheirField) {
    // One text is read into three kinds of field: "2.50" is 2 as an id, 2.5 as a word and true as
    // a flag. The empty text counts as 0, while "NaN" and "null" leave the id without a value.
    const struct {
        const char* text;
        std::optional<int> id;
        const char* word;
        bool flag;
    } cases[] = {{"7", 7, "7", true},     {"", 0, "0", false},      {"NaN", {}, "NaN", false},
                 {"null", {}, "", false}, {"2.50", 2, "2.5", true}, {"a b", {}, "a b", false}};
    for (const auto& test : cases) {
        // The 5 and the word default match no expected result, so a field that was not read would
        // show.
        std::optional<int> id = 5;
        std::string word = "default";
        bool flag = true;
        double absent = 1.23456;
        AttributeList list;
        list.add("id", id);
        list.add("word", word);
        list.add("flag", flag);
        list.add("absent", absent);
        list.read({"tag", {{"word", test.text}, {"flag", test.text}, {"id", test.text}}});
        EXPECT_EQ(std::tie(id, word, flag), std::tie(test.id, test.word, test.flag)) << test.text;
        // An attribute that was read gives back its text as it stood, so 2.50 keeps its zero. One
        // that was absent gives the field's value with three decimals.
        EXPECT_EQ(list.valueOf("word"), test.text);
        EXPECT_EQ(list.valueOf("absent"), "1.235");
    }
}

TEST(World, FindsPartnersByIdAndTagAndFamiliesOnlyAmongTheLevelsOwn) {
    TestGame game({.level = R"(<aBlock id="1"/> <aBlockR id="1"/> <aBlock/> <groupGround x="900" id="NaN"/>)"});
    WorkZone& level = *WorkZone::iAm;
    // A copy, because the level's list may grow when a ground group is added below.
    const std::vector<PhysicsMovie*> all = level.physObjs;

    EXPECT_EQ(level.getPairById(all[0]), all[1]);
    // The element itself is the only aBlock with id 1, and it is not its own partner.
    EXPECT_EQ(level.getPairById(all[0], "aBlock"), nullptr);
    EXPECT_EQ(level.getPairById(all[2], "aBlockR"), all[1]) << "without an id, any will do";
    // A search by number starts from no element, so here the block itself is found.
    EXPECT_EQ(level.getPairById2(1, "aBlock"), all[0]);
    EXPECT_EQ(level.getById(std::nullopt), nullptr);
    EXPECT_THAT(level.getPairsById(all[2]), ElementsAre());

    // This group counts for getInherited but not for getClassG, which keeps to the elements the
    // level came with.
    level.addPhysMovie("groupGround", true);
    EXPECT_EQ(level.getInherited<PhysicsGroundsGroup>().size(), 2);
    EXPECT_THAT(level.getClassG<PhysicsGroundsGroup>(), ElementsAre(all[3]));
    EXPECT_THAT(level.getClassG<PhysicsMovie>(), ElementsAre(all[0], all[1], all[2])) << "family is not inheritance";
}

TEST(World, BodiesFollowTheShapesOfAScaledAndMirroredClip) {
    TestGame game(
        {.level =
             R"(<ledge x="300" y="200" scaleX="-2" scaleY="3"/> <aBlock x="100" y="100" scaleY="0.2" rotation="90"/>)"});
    // With scaleX -2 the ledge reaches back from 300 to 100, so its clip is 100 wide. With scaleY
    // 3 its lower edge is 36 under y 200, from 12 in the clip.
    const Rect mirrored = outlineOf(game.get<PhysicsMovie>("ledge"));
    EXPECT_NEAR(mirrored.left(), 100, 0.5);
    EXPECT_NEAR(mirrored.right(), 300, 0.5);
    EXPECT_NEAR(mirrored.bottom(), 236, 0.5);
    // Turned by 90 degrees, the block shows its height as its width: 0.2 of 100 is 20.
    EXPECT_NEAR(outlineOf(game.get<PhysicsMovie>("aBlock")).width, 20, 0.5);
}

TEST(World, ALevelsDensityIsScaledButAChangedOneIsTakenAsItIs) {
    TestGame game({.level = R"(<aBlock x="100" y="100" myDensity="1"/> <aBlock x="300" y="100"/>)"});
    auto& loose = game.get<PhysicsMovie>("aBlock[1]");
    auto& fixed = game.get<PhysicsMovie>("aBlock[2]");
    // The level's density of 1 is divided by 50, so changeDensity(1) makes the mass 50 times as
    // great, and changeDensity(0.02) gives the equal block below this same mass.
    const double built = loose.aBody->mass();
    loose.changeDensity(1);
    EXPECT_NEAR(loose.aBody->mass() / built, 50, 1e-6);
    loose.changeDensity(0);
    EXPECT_TRUE(loose.aBody->isStatic());
    fixed.changeDensity(0.02);
    EXPECT_FALSE(fixed.aBody->isStatic());
    EXPECT_NEAR(fixed.aBody->mass(), built, 1e-6);
}

TEST(World, AGroundGroupTakesInTheStaticElementsUnderIt) {
    TestGame game(
        {.level = R"(<aBlock x="100" y="400"/> <aBlock x="190" y="400" myDensity="1"/> <aBlock x="500" y="400"/>
                               <groupGround x="150" y="400"/>)"});
    // Elements joined to a group share its key. The first block is static and under the group; the
    // second is as near but loose, and the third is too far away.
    const auto key = [&](const char* path) { return game.get<PhysicsMovie>(path).uniqueOrGroupId(); };
    EXPECT_EQ(key("aBlock[1]"), key("groupGround"));
    EXPECT_NE(key("aBlock[2]"), key("groupGround"));
    EXPECT_NE(key("aBlock[3]"), key("groupGround"));
}

/// A loose ball that notes which way its contacts point.
class Feeler : public PhysicsMovie {
public:
    // Goes through the setup that an element needs by hand. Position, density and listeners are
    // set before finalInitObj, which completes the element with them.
    explicit Feeler(Point at, double density) : PhysicsMovie("aBlockR") {
        initMe();
        physWorld->objectsMc->addChild(this);
        setPosition(at);
        myDensity = density;
        setContactListeners(true);
        physWorld->finalInitObj(this);
    }

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override {
        EXPECT_EQ(contact.data2, this);
        // The contact is turned for each listener: the first shape is the other's and the second
        // its own, so the normal points from the other to this element.
        EXPECT_EQ(elementOf(contact.point.first->body()), other);
        if (isAdd) normalY.push_back(int(std::lround(contact.point.normal.y)));
    }

    std::vector<int> normalY;
};

TEST(World, EachSideOfAContactSeesTheNormalPointAtItselfTwiceAFrame) {
    TestGame game({.level = FLOOR});
    // The lower ball has no density and stays put. The upper one is 99.8 pixels above it, close
    // enough to touch from the start.
    const auto below = make<Feeler>(Point{300, 300}, 0), above = make<Feeler>(Point{300, 200.2}, 1);
    game.frames(2);
    // The first frames only bring the contact about, and what they noted is dropped so that
    // exactly one frame is counted.
    below->normalY.clear();
    above->normalY.clear();
    game.frames(1);
    EXPECT_THAT(below->normalY, ElementsAre(1, 1));
    EXPECT_THAT(above->normalY, ElementsAre(-1, -1));
}

TEST(World, RemovalParksTheBodyOnceAndDropsWhatStoodOnIt) {
    TestGame game({.level = FLOOR + std::string(R"(<aBlock x="100" y="200" id="1"/> <aBlock x="300" y="200" id="2"/>
                                                   <aBlockR x="100" y="100" myDensity="1"/>)")});
    game.wait(3);
    auto& vanishing = game.get<PhysicsMovie>("aBlock#1");
    auto& staying = game.get<PhysicsMovie>("aBlock#2");
    int announcements = 0;
    vanishing.listen(PhysicsMovie::REMOVED_PHYSICS, &vanishing, [&] { ++announcements; });
    vanishing.removeMovie();
    // The second call must do nothing, or there would be two announcements.
    vanishing.removeMovie();
    staying.removeOnlyPhysics();
    game.wait(3);
    EXPECT_EQ(announcements, 1);
    // removeMovie parks the element off the screen, while removeOnlyPhysics leaves it where it
    // was.
    EXPECT_EQ(vanishing.x(), -480);
    EXPECT_EQ(staying.x(), 300);
    // The floor's top is at 400 and the ball's radius is 50, so at 350 it has fallen through the
    // place of the vanished block.
    EXPECT_NEAR(game.get("aBlockR").y(), 350, 1);
}

TEST(World, TemporaryBitsDoNotNest) {
    TestGame game({.level = FLOOR});
    auto& floor = game.get<PhysicsMovie>("aNotThrough");
    floor.setTempBits(true, {2, 3});
    // Ignored, because the first temporary bits are still in force. One call with false then
    // restores the floor's own bits, and the second changes nothing.
    floor.setTempBits(true, {4, 5});
    EXPECT_EQ(floor.myShapes[0]->filter().category, 2);
    floor.setTempBits(false);
    floor.setTempBits(false);
    EXPECT_EQ(floor.myShapes[0]->filter().mask, GameSettings::BITS_NOT_WATER_MASK);
}

}  // namespace
