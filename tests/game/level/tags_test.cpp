/*
 * Checks that the element factory turns a tag into the right class and family, and that characters
 * get the sounds of their tag. A row joins a tag to a test of the class and to a family, and made
 * derives both from a type. The loop then has the factory make each row's element inside a running
 * game, which must first have been given a clip for each tag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/characters/angry_dog.h"
#include "game/characters/bear.h"
#include "game/characters/char_to_fruit.h"
#include "game/characters/eating_plant.h"
#include "game/characters/frog.h"
#include "game/characters/pirat2.h"
#include "game/level/element_factory.h"
#include "game/mechanisms/exits/bad_area_t7.h"
#include "game/mechanisms/hazards/anim_beach4.h"
#include "game/mechanisms/hazards/spider.h"
#include "game/mechanisms/hazards/tribe3.h"
#include "game/mechanisms/lifts/basket_to_exit.h"
#include "game/mechanisms/lifts/heavy_basket.h"
#include "game/mechanisms/scenes/anim_beach3.h"
#include "game/mechanisms/scenes/octopus.h"
#include "game/mechanisms/scenes/stranger.h"
#include "game/mechanisms/switches/night1_switcher.h"
#include "game/mechanisms/switches/rope_stone.h"
#include "game/mechanisms/water/river.h"
#include "game/mechanisms/water/water_n.h"
#include "support/clip_defs.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// What a tag must make: the class and the family that it is taken for.
struct Row {
    const char* tag;
    // Hides the type of the cast, so that rows for different classes fit into one array.
    std::function<bool(PhysicsMovie&)> isOfClass;
    // Compared with classGeneral, which may name a base class instead of the element's own.
    Family family;
};

// The family defaults to the class itself, as for frog, and is given where elements are grouped
// under a base, as bear is under CharacterOther. The dynamic_cast also accepts a class derived
// from T, so it proves that the element is at least a T.
template <class T>
Row made(const char* tag, Family family = typeid(T)) {
    return {tag, [](PhysicsMovie& element) { return dynamic_cast<T*>(&element) != nullptr; }, family};
}

TEST(Tags, OfTheFirstPartsPropsAndCharactersMakeTheirClasses) {
    // EatingPlant, RopeStone, HeavyBasket and Octopus serve several tags each, so these rows also
    // show that different tags can share a class.
    const Row rows[] = {
        made<Frog>("frog"),
        made<Bear>("bear", typeid(CharacterOther)),
        made<CharToFruit>("blackman5", typeid(CharacterOther)),
        made<EatingPlant>("eating_plant", typeid(CharacterOther)),
        made<EatingPlant>("plant1_n1", typeid(CharacterOther)),
        made<EatingPlant>("plant_eat_stone", typeid(CharacterOther)),
        made<Pirat2>("pirat2", typeid(CharacterOther)),
        made<AngryDog>("angry_dog"),
        made<Night1Switcher>("stone_plant_n1", typeid(PhysicsSwitcher)),
        made<RopeStone>("n5_rope_stone", typeid(PhysicsSwitcher)),
        made<RopeStone>("t6_rope_stone", typeid(PhysicsSwitcher)),
        made<BadAreaT7>("t7_area"),
        made<BasketToExit>("woodLift_e", typeid(PhysicsLift)),
        made<HeavyBasket>("airship"),
        made<HeavyBasket>("b6_basket"),
        made<Spider>("small_spider"),
        made<AnimBeach4>("beach4_action"),
        made<Tribe3>("t3_tribe", typeid(CharacterOther)),
        made<WaterN>("water_n"),
        made<River>("river"),
        made<Octopus>("octopus"),
        made<Octopus>("octopus2"),
        made<AnimBeach3>("beach3_action"),
        made<Stranger>("stranger_e"),
    };
    support::Start start{.level = R"(<aNotThrough x="325" y="450"/>)"};
    // The clip's name is el_ and the tag, so frog gets el_frog. The clips must be in start before
    // the game is constructed from it.
    for (const Row& row : rows) start.clips.emplace("el_" + std::string(row.tag), support::character(10, {{"stand"}}));
    support::TestGame game(start);

    for (const Row& row : rows) {
        const Ref<PhysicsMovie> element = ElementFactory::makeElement(row.tag);
        EXPECT_TRUE(row.isOfClass(*element)) << row.tag;
        EXPECT_EQ(element->classGeneral(), row.family) << row.tag;
    }

    const auto sounds = [](const char* tag) {
        // The Ref keeps the element alive while its sounds are copied into the result. The cast
        // below is to a reference, so a tag that makes no CharacterOther throws std::bad_cast
        // instead of giving a null pointer.
        const Ref<PhysicsMovie> element = ElementFactory::makeElement(tag);
        const auto& character = dynamic_cast<CharacterOther&>(*element);
        return std::vector<std::string>{character.sndKilled, character.sndGo, character.sndKill};
    };
    using Sounds = std::vector<std::string>;
    // The texts are sndKilled, sndGo and sndKill, in this order. plant_eat_stone and plant1_n1 are
    // both an EatingPlant but differ in the first two, so the sounds depend on the tag. The extra
    // parentheses keep the macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ(sounds("blackman5"), (Sounds{"scream2", "0", "papuas_roar"}));
    EXPECT_EQ(sounds("plant_eat_stone"), (Sounds{"monster_eat", "0", "monster_eat"}));
    EXPECT_EQ(sounds("plant1_n1"), (Sounds{"0", "step1_loop", "monster_eat"}));
    EXPECT_EQ(sounds("pirat2"), (Sounds{"0", "0", "0"}));
}

}  // namespace
}  // namespace kibbo
