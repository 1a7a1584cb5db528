/*
 * Tests the menu, the credits and the windows that open over the menu, in web and phone form. Many
 * of the tests set build options before the game starts, go to the menu, play a script of pointer
 * and key steps, and then read what the host and the sounds have recorded: links opened, an exit,
 * voices started and stopped. Where no click is needed, screens are changed by calls on the
 * running game. The button test at the end builds a small clip tree by hand and needs no menu.
 */
#include "game/frame/base_screen.h"
#include "game/frame/btn.h"
#include "game/frame/quest_data.h"
#include "game/screens/sponsor_btn.h"
#include "game/screens/window_rate.h"
#include "screens_fixture.h"

namespace kibbo {
namespace {

using Links = std::vector<std::string>;

TEST(Menu, AHeroGreetsWithHisOwnVoiceAndResumesWhereHeWasLeft) {
    TestGame game;
    reachMenu(game);
    game.play("click kibbo1 \n expect kibbo1.label = hello \n click kibbo3 \n wait 3");
    // The sound numbers do not follow the tags: kibbo1 and kibbo3 are clicked, and numbers 2 and 3
    // are heard.
    EXPECT_EQ(game.sounds().count("kibb_press1"), 0);
    EXPECT_EQ(game.sounds().count("kibb_press2"), 1);
    EXPECT_EQ(game.sounds().count("kibb_press3"), 1);

    // A hero does not come back on the exact frame: left at 50 he resumes at 38, and left at 5 he
    // resumes at 1. The map in between has figures with the same tags, which must not disturb the
    // remembered places.
    game.get<MovieClip>("kibbo2").gotoAndPlay(50);
    game.get<MovieClip>("kibbo3").gotoAndPlay(5);
    Game::iAm->goScreenMapNew();
    EXPECT_EQ(game.get<MovieClip>("kibbo2").currentFrame(), 1) << "the map's figures are others";
    Game::iAm->goScreenMenu(false);
    EXPECT_EQ(game.get<MovieClip>("kibbo2").currentFrame(), 38);
    EXPECT_EQ(game.get<MovieClip>("kibbo3").currentFrame(), 1);
}

TEST(Menu, TheStandardBuildLinksOnlyToItsSponsor) {
    TestGame game({.configure = [](BuildOptions& options) {
        // The three addresses are filled in, so that one which is absent from the links was
        // withheld and not merely empty.
        options.settings.primarySponsorHome = "https://sponsor.example/";
        options.settings.makerSite = "https://studio.example/";
        options.settings.socialPage = "https://social.example/";
    }});
    reachMenu(game);
    // With a page that has a game list, that list is shown instead of a link being opened. The
    // five clicks below therefore leave one list shown and one address opened.
    game.host().hostingPage.emplace().holdsGameList = true;
    game.play(R"(
        wait 2
        expect playOther_mc hidden and play3rezure1_btn hidden and like_btn hidden and tiny_sponsor_txt gone
        click moregames_btn
        click CustomBrandingMC
        click credits_btn
        click team_txt +40 +20
        click fb_btn +0 +0)");
    EXPECT_EQ(game.host().hostingPage->gameListsShown, 1);
    EXPECT_EQ(game.host().links, Links{"https://sponsor.example/"});
}

TEST(Menu, TheSponsorsLineLogoAndButtonRowFollowTheBuildInBothLayouts) {
    const struct {
        bool phone;
        bool sponsored;
        bool branded;
        bool line;  // "sponsored by" under the heroes
    } cases[] = {
        {false, true, true, false},  {true, true, true, false},   {false, true, false, true},
        {false, false, false, true}, {true, false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "phone " << each.phone << ", sponsored " << each.sponsored << ", branded "
                                        << each.branded);
        TestGame game(
            {.phone = each.phone, .screen = platform::Size{960, 540}, .configure = [&](BuildOptions& options) {
                 options.settings.isSponsor = each.sponsored;
                 if (!each.branded) options.settings.siteBranding.reset();
             }});
        // With a sponsor but no site branding, a further button has to be clicked before the menu
        // can be reached.
        if (each.sponsored && !each.branded) game.play("until button_play2 visible within 30 \n click button_play2");
        reachMenu(game);
        EXPECT_EQ(game.holds("tiny_sponsor_txt exists"), each.line);

        // Beside a sponsor's logo, more games, credits and play stand in a row from left to right.
        EXPECT_EQ(game.get("moregames_btn").x(), each.sponsored ? 186 : each.phone ? 70 : 120);
        // The sponsor decides first, and the layout matters when there is none: 320 beside a logo,
        // otherwise 70 on a phone and 530 on the web.
        EXPECT_EQ(game.get("credits_btn").x(), each.sponsored ? 320 : each.phone ? 70 : 530);
        EXPECT_EQ(game.get("play_btn").x(), each.sponsored ? 512 : 325);

        const SponsorBtn* logo = nullptr;
        for (DisplayObject* child : Game::iAm->currentScreen->children()) {
            if (auto* found = dynamic_cast<SponsorBtn*>(child)) logo = found;
        }
        ASSERT_EQ(logo != nullptr, each.sponsored);
        if (!each.branded) continue;
        // In the lower left corner of what the screen shows.
        const Rect shown = logo->getBounds(&game.runtime().stage());
        const Rect screen{0, 0, each.phone ? 960. : 650., each.phone ? 540. : 500.};
        // On the web the logo must end left of 162.5 and begin below 400; on a phone these limits
        // are 240 and 432. On the left it may stick out by less than 10.
        EXPECT_GT(shown.left(), -10);
        EXPECT_LT(shown.right(), screen.width / 4);
        EXPECT_LE(shown.bottom(), screen.height);
        EXPECT_GT(shown.top(), screen.height * 0.8);
    }
}

TEST(Menu, TheCardsOfTheSeriesFanOutUnderThePointerAndOpenTheSponsorsLinks) {
    TestGame game({.configure = [](BuildOptions& options) {
        options.settings.siteBranding->link3rezure2 = "https://portal.example/umbrel";
    }});
    reachMenu(game);
    // The cards are hidden at first and are there after two seconds. 420 and 275 are their places
    // when spread, and a short crossing of the gap does not fold them. A second after the pointer
    // has left, clip2 is beyond 560 and the caption is hidden. One link results, since an address
    // was set for the second card and clip3 has none to add.
    game.play(R"(
        expect playOther_mc hidden and play3rezure1_btn hidden
        wait 2
        expect playOther_mc visible and play3rezure2_btn visible
        move clip1
        wait 0.6
        expect clip2.x = 420 and clip3.x = 275 and x_txt.text = Brinna
        move clip1 -72 -20      # across the gap
        wait 0.2
        click clip2
        wait 0.5
        expect clip2.x = 420 and x_txt.text = Umbrel
        click clip3
        move 300 20
        wait 1
        expect clip2.x > 560 and x_txt hidden)");
    EXPECT_EQ(game.host().links, Links{"https://portal.example/umbrel"});
    EXPECT_TRUE(game.get("clip2").filters.empty());

    // Once levels are done, the cards stand spread without being pointed at: clip3 is at 275, its
    // spread place in the script above.
    Game::iAm->doneLevels = 5;
    Game::iAm->goScreenMenu(false);
    game.play("wait 0.8 \n expect playOther_mc visible and clip3.x = 275");
}

/// How many frames, within a second, until something of `shadows` crosses the middle of `moon`; -1 if none does.
int framesToCrossTheMoon(TestGame& game, MovieClip& shadows, const DisplayObject& moon) {
    // Looks before it steps, so a shadow that is already there gives 0. When none is found, the
    // game has moved on by 25 frames, which callers must allow for.
    for (int frames = 0; frames <= 24; ++frames, game.frames(1)) {
        const Rect shadow = shadows.getBounds(nullptr);
        // Moments with no shadow have empty bounds and are skipped. The moon is taken 10 smaller
        // on each side, so that reaching its rim does not count as crossing.
        if (shadow.width > 0 && moon.getBounds(nullptr).inflated(-10, -10).contains(shadow.centre())) return frames;
    }
    return -1;
}

TEST(Menu, UmbrelsShadowsAreHeardAsTheyCrossTheMoonAndItsTorchBurnsOnlyWhileTheMenuShows) {
    // On a phone the moon is the background's, which each screen scales and moves in its own way.
    const std::optional<platform::Size> screens[]{{}, {{960, 540}}, {{1024, 768}}, {{1170, 540}}};
    for (const auto& screen : screens) {
        const bool phone = screen.has_value();
        SCOPED_TRACE(phone ? std::to_string(screen->width) + "x" + std::to_string(screen->height) : "web");
        TestGame game({.part = 2, .phone = phone, .screen = screen});
        reachMenu(game);
        auto& shadows = game.get<MovieClip>("shadows_mc");
        const DisplayObject& moon = game.get("moon_mc");
        const auto heard = [&](const char* sound) { return game.sounds().count(sound); };
        EXPECT_EQ(heard("torch_loop"), 1);
        EXPECT_GE(heard("fon_night_stereo"), 1);
        for (const engine::Voice& voice : game.sounds().voices)
            EXPECT_FALSE(voice.clip.starts_with("music")) << voice.clip;
        EXPECT_EQ(game.holds("night_mc visible"), !phone) << "a phone's corners are its buttons'";

        // Nothing crosses the moon between the two shadows, and each is heard as it comes.
        while (shadows.currentFrame() != 80) game.frames(1);
        EXPECT_EQ(framesToCrossTheMoon(game, shadows, moon), -1);
        for (const auto& [frame, sound] : {std::pair{11, "shadow1_sound"}, std::pair{134, "shadow2_sound"}}) {
            SCOPED_TRACE(sound);
            while (shadows.currentFrame() != frame - 1) game.frames(1);
            // Stopping one frame short lets the sound be counted across a single step, which ties
            // it to frame 11 or 134 exactly. As the search above began at frame 80, the clip has
            // to run round before it reaches 11.
            const int before = heard(sound);
            game.frames(1);
            ASSERT_EQ(shadows.currentFrame(), frame);
            EXPECT_EQ(heard(sound), before + 1);
            EXPECT_GE(framesToCrossTheMoon(game, shadows, moon), 0);
        }

        // The torch goes out with the menu, and the map has one of its own, at half the volume.
        const auto torches = [&] {
            // Voices that have been stopped stay in the list, in the order in which they began,
            // and stopped holds their ids. So the first torch is the menu's and the second the
            // map's, even after the return to the menu.
            std::vector<engine::Voice> found;
            for (const engine::Voice& voice : game.sounds().voices) {
                if (voice.clip == "torch_loop") found.push_back(voice);
            }
            return found;
        };
        Game::iAm->goScreenMapNew();
        game.frames(1);
        ASSERT_EQ(torches().size(), 2u);
        EXPECT_TRUE(game.sounds().stopped.contains(torches()[0].id));
        EXPECT_FALSE(game.sounds().stopped.contains(torches()[1].id));
        EXPECT_NEAR(torches()[1].gains.left, torches()[0].gains.left / 2, 1e-6);
        game.play("click close_btn \n until screen = menu");
        EXPECT_TRUE(game.sounds().stopped.contains(torches()[1].id));
    }
}

TEST(Credits, TheLinesAreLinksUnlessTheSponsorForbidsIt) {
    TestGame game({.configure = [](BuildOptions& options) {
        options.settings.siteBranding->skipCredits = false;
        options.settings.siteBranding->skipYear = true;
        options.settings.makerSite = "https://studio.example/";
        options.settings.contributorMail = "music@studio.example";
    }});
    reachMenu(game);
    game.play("click credits_btn \n click team_txt +40 +20 \n click music_txt +40 +14 \n expect year_txt hidden");
    ASSERT_EQ(game.host().links.size(), 2u);
    EXPECT_TRUE(game.host().links[0].ends_with("=credits"));
    EXPECT_EQ(game.host().links[1], "mailto:music@studio.example");
}

TEST(ExitWindow, AsksFirstAndForgetsTheQuestionWithTheFocus) {
    TestGame game({.phone = true});
    reachMenu(game);
    // The first back opens the window, and the button beneath it no longer reacts. continue_btn
    // closes it, and the second back opens it again for the loss of focus below.
    game.play(
        "key back \n tap credits_btn +0 +19 \n expect screen = menu \n tap continue_btn \n expect m_window_exit gone "
        "\n key back");
    game.runtime().setActive(false);
    game.runtime().setActive(true);
    // The question went away with the focus, so this back asks anew and does not exit. The next
    // one finds the window open and does.
    game.play("expect m_window_exit gone \n key back \n wait 1");
    EXPECT_FALSE(game.host().exited);
    game.play("key back \n wait 0.1");
    EXPECT_TRUE(game.host().exited);
}

TEST(RateWindow, StaysOpenAfterARatingAndGoesOnOnce) {
    TestGame game({.phone = true, .configure = [](BuildOptions& options) {
                       options.settings.GOOGLE_PLAY_PAGE = "https://store.example/";
                   }});
    reachMenu(game);
    int wentOn = 0;
    Game::iAm->showWinRate([&] { ++wentOn; });
    game.play("until paused \n tap ok_btn \n expect ok_btn hidden and m_window_rate visible");
    EXPECT_TRUE(Game::iAm->wasRated());
    EXPECT_EQ(game.host().links, Links{"https://store.example/"});
    // Closing the window is what makes the game go on. The tap on another button afterwards must
    // not call the callback a second time.
    game.play("tap exit2_btn \n expect not paused \n tap credits_btn");
    EXPECT_EQ(wentOn, 1);
}

TEST(RateWindow, TheFlagStepsThroughTwelveCaptionsThatAllFit) {
    TestGame game({.phone = true});
    reachMenu(game);
    QuestData::lang = "jp";
    game.play("tap rate_btn \n until paused \n expect cap_txt hidden and other_langs_mc.label = jp");

    // Runs once more than there are languages, so the return to the first one is covered. The
    // first tap, made from jp, must give index 0, so the loop relies on jp being the last in the
    // list.
    for (std::size_t i = 0; i <= QuestData::LANGUAGES.size(); ++i) {
        game.play("tap flag_mc");
        const std::string_view language = QuestData::LANGUAGES[i % QuestData::LANGUAGES.size()];
        SCOPED_TRACE(language);
        ASSERT_EQ(QuestData::lang, language);
        auto& text = game.get<TextField>("cap_txt");
        auto& picture = game.get<MovieClip>("other_langs_mc");
        ASSERT_NE(text.visible, picture.visible);
        EXPECT_EQ(picture.visible, picture.labelFrame(language).has_value());
        EXPECT_EQ(text.text(), QuestData::text("rate_us"));
        // The cast gives both branches of the conditional a common base type. Bounds are taken in
        // the shared parent's coordinates, so that text and picture are measured alike.
        const Rect caption = (text.visible ? static_cast<DisplayObject&>(text) : picture).getBounds(text.parent());
        EXPECT_NEAR(caption.centre().x, -5, 12);
        EXPECT_LT(caption.width, 530);
        EXPECT_GT(caption.width, 300);
    }
}

TEST(Btn, TakesThePlaceOfAPlaceholder) {
    TestGame game;
    const auto placeholder = std::make_shared<ClipDef>();
    placeholder->className = "btn_old";
    placeholder->layers.emplace_back();
    placeholder->layers[0].name = "Text";
    placeholder->layers[0].content = TextDef{.text = "Go", .format = {}};
    const auto screen = make<Base>();
    screen->addChild(make<Container>());
    // Placed between two containers, at 10, 20 with scale 2, so that the checks can tell whether
    // the button takes over the index 1 and the matrix.
    Base::addChildExt(screen, make<MovieClip>(placeholder), 10, 20, 2)->name = "go_btn";
    screen->addChild(make<Container>())->name = "above";

    Ref<Btn> go_btn;
    Ref<Container> above;
    // Fills the references by name and puts a Btn where the plain clip was. The count stays at 3
    // because one child replaces the other, and the caption Go is taken from the clip's text.
    screen->getMyMcsPropertiesFrom(screen, {{"go_btn", go_btn}, {"above", above}});
    ASSERT_TRUE(go_btn && above);
    EXPECT_EQ(screen->numChildren(), 3);
    EXPECT_EQ(screen->childIndex(go_btn), 1);
    EXPECT_EQ(go_btn->Text(), "Go");
    EXPECT_EQ(go_btn->matrix(), (Matrix{2, 0, 0, 2, 10, 20}));
}

}  // namespace
}  // namespace kibbo
