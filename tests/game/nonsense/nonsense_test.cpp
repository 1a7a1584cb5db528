// Damaged files and careless typing get a clear error or a safe default. What fails here does so by crashing.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "game/app/game.h"
#include "game/app/levels_info.h"
#include "game/app/settings.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace {

using support::TestGame;

// Empty text, numbers that are negative, huge, tiny or none at all, plain words, characters that
// break markup, a byte that cannot occur in UTF-8, and an ordinary name. They are handed on as C
// strings, so an entry with a null byte inside would be cut short.
constexpr const char* NONSENSE[] = {"",     "0",    "-1", "1e9", "-1e30", "0.00001", "NaN",
                                    "null", "word", "|=", "<",   "'",     "\xff",    "lever"};

// Deals out damage that depends on nothing but the seed, so that a seed named by a failure leads
// back to the same text. The choices share one random sequence: another draw put in between shifts
// the ones that follow.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // Cuts the product down to a whole number: of 4, a fraction of 0.6 picks 2. A count of 0 gives
    // 0 as well, so an index made from it needs a list that is not empty.
    std::size_t below(std::size_t count) { return std::size_t(random_.fraction() * double(count)); }
    const char* nonsense() { return NONSENSE[below(std::size(NONSENSE))]; }

    // Does one to three harms, each to the result of the one before, and stops early if nothing is
    // left to harm. The text is taken by value, so the caller's sample stays whole for the next
    // seed.
    std::string damaged(std::string text) {
        for (std::size_t harms = 1 + below(3); harms > 0 && !text.empty(); --harms) {
            const std::size_t at = below(text.size());
            switch (below(4)) {
                case 0: text[at] = char(below(256)); break;
                // Overwrites up to five characters; near the end replace() takes only as many as
                // there are.
                case 1: text.replace(at, below(6), nonsense()); break;
                // Repeats a piece of up to 29 characters from anywhere in the text, which can
                // double a tag or tear it apart.
                case 2: text.insert(at, text.substr(below(text.size()), below(30))); break;
                // Puts nonsense in place of the next digit: "a=30" harmed at 0 can become
                // "a=NaN0". Without a digit ahead, find_first_of gives npos, which min() turns
                // into the end of the text, and the nonsense is appended.
                default: text.replace(std::min(text.find_first_of("0123456789", at), text.size()), 1, nonsense());
            }
        }
        return text;
    }

private:
    engine::Random random_;
};

TEST(Nonsense, InTheStoreStillLeadsToALevel) {
    engine::MemoryStorage sound;
    // One second in entry 5 leaves a genuine save to damage. The storage is declared outside the
    // game, so the save is still there when the game has ended.
    TestGame({.entry = 5, .storage = &sound}).wait(1);
    const std::string saved = sound.read("3Rezure_4_game").value();
    for (int seed = 0; seed < 150; ++seed) {
        engine::MemoryStorage storage;
        storage.write("3Rezure_4_game", Mutator(seed).damaged(saved));
        TestGame game({.storage = &storage});
        game.play("until screen = menu \n click play_btn \n until screen = map or screen = level within 2");
        EXPECT_TRUE(game.holds("entry >= 1 and entry <= 19")) << "seed " << seed;
    }
}

TEST(Nonsense, InTheSettingsIsRefusedWithItsLineOrPlays) {
    const std::string settings = R"(<settings><makerSite>https://a.example/</makerSite>
        <primarySponsorLinks><item/><item>b</item></primarySponsorLinks>
        <siteBranding><sponsor>pelk</sponsor><pelkIDs><item>1</item></pelkIDs><logo>CustomBrandingMC</logo>
        <logoPreX>325</logoPreX><logoPreS>2</logoPreS><logoBigS>1</logoBigS><logoSmallS>1</logoSmallS><introFPS>30</introFPS>
        <autoPlayIntro>true</autoPlayIntro></siteBranding></settings>)";
    int played = 0;
    for (int seed = 0; seed < 600; ++seed) {
        try {
            const kibbo::Settings parsed = kibbo::parseSettings(Mutator(seed).damaged(settings), "s.xml");
            TestGame({.configure = [&](kibbo::BuildOptions& build) { build.settings = parsed; }}).wait(2);
            ++played;
        } catch (const kibbo::SettingsError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("s.xml:")) << error.what();
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("no clip named")) << error.what();
        }
    }
    // Without this the test could pass on refusals alone, and the game would never have met odd
    // settings.
    EXPECT_GT(played, 10);
}

TEST(Nonsense, InAScriptNamesItsLine) {
    const std::string script = R"(repeat 2
        click j5_net +5 -7
        if hero[1].x > 300 + 2 and not j5_net#3 exists
          swipe 100 200 by 5 -60 in 0.2
        end
      end
      until every j5_reporter near 420 400 by 50 within 1
      drag j5_reporter.x 300 to 10 20
      key r)";
    for (int seed = 0; seed < 400; ++seed) {
        TestGame game({.entry = 2});
        stage::Player player;
        // A damaged number can make a wait or a repeat endless, such as a count of 1e9, so the
        // script is cut off after five seconds of the game's clock.
        player.stopWhen = [] { return engine::now() > engine::Clock::START_MS + 5000; };
        try {
            // Parsing and playing share the try block: an error from either has to begin with the
            // script's name.
            player.play(stage::parseScript(Mutator(seed).damaged(script), "s.txt"));
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("s.txt:")) << error.what();
        }
    }
}

/// By tag: the attributes that the editor offers.
using Vocabulary = std::map<std::string, std::vector<std::string>>;

/// The editor can write any text into any attribute, and delete any element.
std::string carelesslyEdited(const std::string& level, const Vocabulary& vocabulary, int seed) {
    pugi::xml_document document;
    document.load_string(level.c_str());
    pugi::xml_node world = document.first_child();
    Mutator mutator(seed);
    // Three to ten edits, fewer if the world runs out of elements; a deletion counts as one.
    for (int edits = 0; edits < 3 + seed % 8 && world.first_child(); ++edits) {
        // Listed afresh for each edit, since the one before may have deleted an element.
        const std::vector<pugi::xml_node> elements(world.begin(), world.end());
        // About one edit in 24 goes to the world itself, which may be altered but not deleted.
        pugi::xml_node element = mutator.below(24) == 0 ? world : elements[mutator.below(elements.size())];
        if (element != world && mutator.below(4) == 0) {
            world.remove_child(element);
            continue;
        }
        // A tag that the vocabulary lacks still offers x, besides the attributes it carries.
        std::vector<std::string> names{"x"};
        if (const auto known = vocabulary.find(element.name()); known != vocabulary.end()) names = known->second;
        for (const pugi::xml_attribute& attribute : element.attributes()) names.emplace_back(attribute.name());
        const char* name = names[mutator.below(names.size())].c_str();
        // Removing first leaves one attribute of that name. The name points into the copied list,
        // so it outlives the attribute it came from.
        element.remove_attribute(name);
        element.append_attribute(name).set_value(mutator.nonsense());
    }
    std::ostringstream text;
    world.print(text);
    return text.str();
}

/// Sets off what a player would take long to reach.
void signalEverything(bool on) {
    if (!kibbo::WorkZone::iAm) return;
    // A copy is walked, because a signal may change the level's own list during the loop.
    const std::vector<kibbo::PhysicsMovie*> elements = kibbo::WorkZone::iAm->physObjs;
    for (kibbo::PhysicsMovie* element : elements) element->contactMySwitch(on, nullptr);
}

class NonsenseInALevel : public testing::TestWithParam<int> {};

TEST_P(NonsenseInALevel, StillPlays) {
    const int entry = GetParam();
    support::Start start{.part = entry > 19 ? 1 : 4, .develop = true, .entry = entry};
    std::ostringstream level;
    Vocabulary vocabulary;
    {
        // This game only lends its level and its attribute names. Both are copied out as strings,
        // and the block ends it before the rounds start games of their own.
        const TestGame game(start);
        kibbo::Game::iAm->getLevelXml(entry).print(level);
        for (const kibbo::PhysicsMovie* element : kibbo::WorkZone::iAm->physObjs) {
            const std::vector<std::string_view> names = element->objInfoParams.names();
            vocabulary[element->classS] = {names.begin(), names.end()};
        }
    }
    const char* rounds = std::getenv("KIBBO_NONSENSE_ROUNDS");
    for (int seed = 0; seed < (rounds ? std::atoi(rounds) : 25); ++seed) {
        start.level = carelesslyEdited(level.str(), vocabulary, seed);
        start.phone = seed % 3 == 0;
        // A failure prints the whole edited level, which can then be played again as it stands.
        SCOPED_TRACE(start.level);
        TestGame game(start);
        game.play("wait 1 \n click 200 400 \n wait 1");
        signalEverything(true);
        game.play("wait 1 \n click 450 400 \n wait 3");
        signalEverything(false);
        game.play("wait 1 \n key r \n wait 0.2");
    }
}

// The end of a Range is left out, so this is 1 to 19.
INSTANTIATE_TEST_SUITE_P(Osmir, NonsenseInALevel, testing::Range(1, 20));
// The workshop: entry 88, and 126 to 145.
INSTANTIATE_TEST_SUITE_P(FirstSteps, NonsenseInALevel, testing::Values(88));
INSTANTIATE_TEST_SUITE_P(Workshop, NonsenseInALevel, testing::Range(126, 146));

}  // namespace
