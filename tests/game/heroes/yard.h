#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace yard {

using kibbo::CharacterHero;

inline constexpr double FLOOR_Y = 420;
inline const std::string FLOOR = R"(<turf x="-50" y="420" scaleX="7.5"/>)";
inline const std::string TAGS[] = {"kibboBig", "vividIlim", "kibboMini"};

/// One hero, just above a ground whose top is at `groundY`.
inline std::string hero(const std::string& tag, double x, double groundY = FLOOR_Y) {
    const double y = groundY - (tag == "kibboBig" ? 21 : 14);
    return "<" + tag + " x='" + std::to_string(x) + "' y='" + std::to_string(y) + "'/>";
}

/// All three, 40 px apart, the big one on the left.
inline std::string trio(double x = 100, double groundY = FLOOR_Y) {
    return hero(TAGS[0], x, groundY) + hero(TAGS[1], x + 40, groundY) + hero(TAGS[2], x + 80, groundY);
}

inline double feet(const CharacterHero& hero) {
    return hero.y() + hero.radius;
}

/// A level in which the heroes have come to rest and the pointer has found them.
class Yard : public support::TestGame {
public:
    explicit Yard(const support::Start& start) : TestGame(start) { play("until idle \n move hero +60 0 \n wait 0.1"); }

    kibbo::WorkZone& level() const { return *kibbo::WorkZone::iAm; }
    const std::vector<CharacterHero*>& heroes() const { return level().vividi; }
    CharacterHero& first() const { return *heroes().front(); }
    CharacterHero& big() const { return *level().hero(TAGS[0]); }
    CharacterHero& slim() const { return *level().hero(TAGS[1]); }
    CharacterHero& mini() const { return *level().hero(TAGS[2]); }

    /// The box in which the hero's origin stays during the next seconds.
    engine::Rect track(const engine::DisplayObject& hero, double seconds) {
        engine::Rect box{hero.x(), hero.y(), 0, 0};
        for (int frame = 0; frame < seconds * 24; ++frame) {
            frames(1);
            box = box.united({hero.x(), hero.y(), 0, 0});
        }
        return box;
    }

    void expectAllStandAt(double groundY) {
        play("until idle");
        for (const CharacterHero* hero : heroes()) {
            EXPECT_EQ(hero->state(), "stand") << hero->classS;
            EXPECT_NEAR(feet(*hero), groundY, 1) << hero->classS;
        }
    }
};

/// For tests that hold in both layouts; the parameter is true on a phone.
class BothLayouts : public testing::TestWithParam<bool> {
protected:
    static bool phone() { return GetParam(); }
    static std::string either(const std::string& web, const std::string& touch) { return phone() ? touch : web; }
};

inline std::string layoutName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "phone" : "web";
}

}  // namespace yard
