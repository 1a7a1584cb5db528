/*
 * Checks what characters share apart from the heroes' orders: changes of state with their hooks,
 * the upper box, what a killer does to its victim, and running between check points. Elements that
 * the level markup does not supply are built by `place`, which takes them through the level's own
 * set-up so that they take part in the simulation. `Actor` records its hooks as text, which makes
 * their order comparable in one string.
 */
#include "game/characters/char_up_rect.h"
#include "game/characters/character_other.h"
#include "game/heroes/yard.h"
#include "game/mechanisms/climbing/check_points.h"

namespace yard {
namespace {

using engine::Point;

/// Adds an element of any class to the level, in the clip of the given tag.
template <class T>
T& place(Yard& game, std::string_view tag, Point at) {
    // The returned reference outlives this local because the element has been added to objectsMc.
    // Position and id are set before finalInitObj, so the level registers a finished element.
    const auto element = engine::make<T>(tag);
    element->initMe();
    game.level().objectsMc->addChild(element);
    element->setPosition(at);
    element->id = 1;
    game.level().finalInitObj(element);
    return *element;
}

/// Notes its hooks. "sad" goes on to "glad" from inside the change, "afraid" is not shown and "sleep" is final.
class Actor : public kibbo::Character {
public:
    using Character::Character;

    std::string notes;

protected:
    bool cantChangeState() const override { return _state == "sleep"; }
    bool statePreReaction() override {
        notes += "pre:" + _state + " ";
        // The nested change runs to its end here, including its own post hook, before the outer
        // one goes on. _state is then "glad", so the outer change is not cut short by the return
        // below.
        if (_state == "sad") setState("glad");
        return _state != "afraid";
    }
    void statePostReaction() override { notes += "post:" + _frame + " "; }
};

TEST(Character, ChangesOfStateNestAndMayBeCutShortOrRefused) {
    Yard game({.level = FLOOR + hero("kibboBig", 100)});
    auto& actor = place<Actor>(game, "vividIlim", {400, 400});
    for (const char* state : {"sad", "glad", "afraid", "sleep", "go"}) actor.setState(state);
    // "sad" yields the first four notes, as the outer post hook also sees the frame "glad". The
    // second "glad" is no change and notes nothing, "afraid" stops before its post hook, and "go"
    // is refused because "sleep" is final.
    EXPECT_EQ(actor.notes, "pre:sad pre:glad post:glad post:glad pre:afraid pre:sleep post:sleep ");
    // A state that was not shown still counts as the previous one.
    EXPECT_EQ(actor.prevState, "afraid");
    EXPECT_FALSE(actor.showAnimation("no such label"));
}

// The box is found through its character, never by the character's tag or in the level's families.
TEST(Character, TheUpperBoxBelongsToTheFamilyOfItsCharacterButNotToItsTag) {
    Yard game({.level = FLOOR + trio() + "<pirat1 x='500' y='384'/>"});
    std::vector<kibbo::Character*> characters{&game.big(), &game.slim(), &game.mini(),
                                              &game.get<kibbo::CharacterOther>("pirat1")};
    for (kibbo::Character* character : characters) {
        SCOPED_TRACE(character->classS);
        kibbo::PhysicsMovie* box = character->rectMovie;
        ASSERT_TRUE(box);
        EXPECT_EQ(box->classS, "CharUpRect");
        EXPECT_EQ(box->classGeneral(), character->classGeneral());
        EXPECT_EQ(kibbo::Character::getChar(box), character);
        EXPECT_FALSE(box->addMeInXml());
        EXPECT_EQ(game.level().getClassS(character->classS).size(), 1u);
    }
    // Three, although each box reports the same classGeneral as its hero: the boxes are not listed
    // in the level's family.
    EXPECT_EQ(game.level().getClassG<CharacterHero>().size(), 3u);
    EXPECT_EQ(game.level().getClassS("CharUpRect").size(), 4u);
}

TEST(Character, ACatcherLosesTheLevelAndAGrumblerDoesNot) {
    for (const bool kills : {true, false}) {
        Yard game({.level = FLOOR + hero("kibboBig", 100)});
        auto& other = place<kibbo::CharacterOther>(game, "vividIlim", {400, 400});
        other.heKills = kills;
        game.big().die(&other);
        EXPECT_EQ(other.state() == "catch", kills);
        // A grumbler knocks the hero into the air and the level goes on.
        EXPECT_EQ(game.big().isFlying(), !kills);
        EXPECT_EQ(game.level().levelComplete == kibbo::WorkZone::Outcome::loose, kills);
    }
}

TEST(CheckPoints, TheyTurnAndStopTheirRunner) {
    Yard game({.level = FLOOR + hero("kibboBig", 50)});
    auto& runner = place<kibbo::CharacterOther>(game, "vividIlim", {300, 406});
    auto& course = place<kibbo::CheckPoints>(game, "jumpPoint", {0, 0});
    const auto addPoint = [&course](double x, double degrees) {
        // The course is at (0, 0), so the points' coordinates inside it are those of the level.
        kibbo::Base::addChildExt(course.myMC, engine::make<engine::Container>(), x, 400)->setRotation(degrees);
    };
    addPoint(300, 0);
    addPoint(500, 180);
    // The runner starts at 300 and passes 330 on his way out. The stopping point at 330 is added
    // only after a second, so that it meets him on the way back from 500 and not before.
    game.wait(1);
    addPoint(330, 90);
    EXPECT_NEAR(game.track(runner, 6).right(), 500, 25);
    EXPECT_NEAR(runner.x(), 330, 20);
    EXPECT_EQ(runner.state(), "stand");
}

}  // namespace
}  // namespace yard
