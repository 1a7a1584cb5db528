#include <gtest/gtest.h>

#include <string>

#include "game/characters/angry_dog.h"
#include "game/characters/heroes/character_hero.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// A floor with the fruit lover up on a ledge out of the dog's reach, and the dog, on the given background.
std::string dogAndFruitLover(int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="dog" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <aNotThrough x="120" y="272" scaleX="0.8" scaleY="0.2"/>
                <blackman5 x="120" y="245" heKills="0"/>
                <angry_dog x="590" y="412" scaleX="-1" dist="10"/>
                <kibboMini x="300" y="417"/>
              </world>)";
}

// In the forest (background 35) the fruit lover's leaving play makes the dog let the heroes through; elsewhere the
// dog keeps colliding with them, and nothing changes before he has gone.
TEST(DogWood, OnceTheFruitLoverHasGoneTheDogLetsTheHeroesThrough) {
    for (const int backFrame : {35, 34}) {
        SCOPED_TRACE(backFrame);
        support::TestGame game({.part = 2, .entry = 19, .level = dogAndFruitLover(backFrame)});
        auto& dog = game.get<AngryDog>("angry_dog");
        game.play("until idle \n wait 1");
        EXPECT_TRUE(dog.collideChars);

        game.get<CharacterOther>("blackman5").die(&dog);
        game.wait(0.5);
        EXPECT_EQ(dog.collideChars, backFrame != 35);
    }
}

// The dog made before the hero decides between them: he stops a hero who walks at him, and once the fruit lover has
// gone the same walk takes the hero through him to the level's end.
TEST(DogWood, TheDogStopsTheHeroesUntilTheFruitLoverHasGone) {
    support::TestGame game({.part = 2, .entry = 19, .level = R"(<world backFrame="35" title="dog" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <aNotThrough x="120" y="272" scaleX="0.8" scaleY="0.2"/>
                <blackman5 x="120" y="245" heKills="0"/>
                <angry_dog x="638" y="412" scaleX="-1" dist="10"/>
                <kibboMini x="500" y="417"/>
              </world>)"});
    auto& mini = game.get<CharacterHero>("kibboMini");
    game.play("until idle \n click kibboMini \n click 645 425 \n wait 3");
    EXPECT_LT(mini.x(), 625);

    game.get<CharacterOther>("blackman5").die(&game.get<AngryDog>("angry_dog"));
    game.wait(1);
    game.play("click kibboMini \n click 645 425 \n wait 3");
    EXPECT_GT(mini.x(), 630);
}

}  // namespace
}  // namespace kibbo
