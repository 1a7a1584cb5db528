#include <gtest/gtest.h>

#include <string>

#include "game/characters/angry_dog.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// A floor with the dog lying against the wall at its right end, where nobody can push him away, the fruit lover
/// up on a ledge out of everyone's reach, and Mini, who walks up against the dog.
std::string dogAtTheWall(int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="dog" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <aNotThrough x="640" y="380" scaleX="0.2" scaleY="1"/>
                <aNotThrough x="120" y="272" scaleX="0.8" scaleY="0.2"/>
                <blackman5 x="120" y="245" heKills="0"/>
                <angry_dog x="590" y="412" scaleX="-1" dist="10"/>
                <kibboMini x="300" y="417"/>
              </world>)";
}

// In the forest (background 35) the fruit lover's leaving play makes the dog let the heroes through, also a hero who
// stands pressed against him already; elsewhere the dog stays in the way.
TEST(DogWood, OnceTheFruitLoverHasGoneTheDogLetsTheHeroesThrough) {
    for (const int backFrame : {35, 34}) {
        SCOPED_TRACE(backFrame);
        support::TestGame game({.part = 2, .entry = 19, .level = dogAtTheWall(backFrame)});
        auto& dog = game.get<AngryDog>("angry_dog");
        game.play("until idle \n click 590 410 \n until idle");
        EXPECT_LT(game.get("kibboMini").x(), 560) << "the dog is in the way";

        game.get<CharacterOther>("blackman5").die(&dog);
        game.wait(0.5);
        EXPECT_EQ(dog.collideChars, backFrame != 35);
        game.play("click 590 410 \n until idle");
        EXPECT_EQ(game.get("kibboMini").x() > 580, backFrame == 35);
    }
}

}  // namespace
}  // namespace kibbo
