/*
 * Runs the main menu from the moment its listeners go on until they go off. Turning them on calls
 * open, which starts the sounds and then adds the heroes, the series links, the sponsor's dress
 * and the phone fit; turning them off calls close, which ends the effects and the banner. What
 * appears depends on the part, on whether there is a SiteBranding record and on the web or phone
 * layout. Clicks lead to screens, links or windows, and winExit tracks the question asked before
 * leaving.
 */
#include "game/screens/screen_menu.h"

#include <array>

#include "engine/host/page.h"
#include "game/app/preloader.h"
#include "game/app/tracking.h"
#include "game/screens/vividi_clickable.h"
#include "game/screens/window_exit.h"
#include "game/services/my_ad.h"

namespace kibbo {
namespace {

struct MenuSounds {
    std::string_view ambience;
    std::string_view music;
};

// Indexed by partNo - 1, so part 4 takes index 3, which has both sounds. An empty music name means
// that no music is started.
constexpr std::array<MenuSounds, PART_COUNT> SOUNDS{{
    {"fon_see_stereo", ""},
    {"fon_night_stereo", ""},
    {"fon_see_stereo", ""},
    {"fon_see_stereo", "music_menu_loop_j"},
    {"fon_forest_stereo_f vol=0.5", "music_mainmenu_loop_f"},
}};

/// The frames of part 2's `shadows_mc` on which a shadow passes.
constexpr int FIRST_SHADOW_FRAME = 11;
constexpr int SECOND_SHADOW_FRAME = 134;

}  // namespace

ScreenMenu::ScreenMenu(bool firstTime) : Screen("screenMenu"), isFirstTime(firstTime) {
    getMyMcsPropertiesFrom(i_mc, {{"play_btn", play_btn},
                                  {"play2_btn", play2_btn},
                                  {"credits_btn", credits_btn},
                                  {"rate_btn", rate_btn},
                                  {"moregames_btn", moregames_btn},
                                  {"logo_mc", logo_mc},
                                  {"like_btn", like_btn},
                                  {"play3rezure1_btn", play3rezure1_btn},
                                  {"play3rezure2_btn", play3rezure2_btn},
                                  {"playOther_mc", playOther_mc},
                                  {"vividi_mc", vividi_mc},
                                  {"shadows_mc", shadows_mc},
                                  {"night_mc", night_mc},
                                  {"tiny_sponsor_txt", tiny_sponsor_txt}});
}

ScreenMenu::~ScreenMenu() = default;

void ScreenMenu::setEventListeners(bool on) {
    Screen::setEventListeners(on);
    // Comes before the listeners below, since open may create vividiC, whose event one of them is
    // for. In parts 1 and 2 it stays null.
    on ? open() : close();
    addRemEvList(&game(), Game::EVENT_INACTIVE_APP, &ScreenMenu::onInactiveApp, on);
    addRemEvList(vividiC, VividiClickable::CLICK_EVENT, &ScreenMenu::onHeroClick, on);
}

void ScreenMenu::open() {
    const SiteBranding* record = Game::siteBranding();
    if (Game::partNo == 1 && logo_mc) logo_mc->gotoAndPlay("start");
    if (like_btn) like_btn->visible = Preloader::showsLikeButton();
    // Decided before dressForSponsor, which rearranges the main buttons only while this one is
    // visible.
    if (record && record->skipMoreGames) moregames_btn->visible = false;
    startSounds();
    // The line names the primary sponsor: a branded build names its own, and a phone has no room for it.
    if (tiny_sponsor_txt && (record || !Game::isWebLayout)) tiny_sponsor_txt->removeFromParent();
    if (Game::partNo == 2) haunt(true);
    if (Game::partNo >= 3 && vividi_mc) makeHeroes();
    showSeriesButtons();
    if (playOther_mc) showSeriesCards();
    if (Game::isSponsor) dressForSponsor();
    if (Game::isWebLayout) return;

    game().stopMusic();
    fitToPhone();
    if (!isFirstTime) game().myAd->showBannerAd(0);
}

void ScreenMenu::close() {
    if (Game::partNo == 2) haunt(false);
    if (!Game::isWebLayout) game().myAd->hideBannerAd();
    // Stores the frames of the figures for the next screen, and drops the listener that would run
    // it again when the clip leaves the stage.
    if (vividiC) vividiC->onRemoved();
}

void ScreenMenu::startSounds() {
    const MenuSounds& sounds = SOUNDS[Game::partNo - 1];
    // Ambience is left out only when both hold: the start-up menu, and part 1.
    if (!(isFirstTime && Game::partNo == 1))
        game().playSound(sounds.ambience, std::nullopt, {.loop = true, .ambience = true});
    if (!sounds.music.empty()) game().playMusic(sounds.music, {.loop = true});
}

/// Part 2's menu is lit by a torch, and shadows pass through it.
void ScreenMenu::haunt(bool on) {
    if (on) {
        game().playSound("torch_loop", std::nullopt, {.loop = true});
    } else {
        game().stopSounds();
    }
    addRemFrameScript(shadows_mc, FIRST_SHADOW_FRAME, on, [] { game().playSound("shadow1_sound"); });
    addRemFrameScript(shadows_mc, SECOND_SHADOW_FRAME, on, [] { game().playSound("shadow2_sound"); });
}

// Buttons that a layout lacks are null and match no click. facebook_btn exists only if the
// sponsor's record names one, and it is tested with contains because the click may come from
// something inside it.
void ScreenMenu::onMyBtnClick(DisplayObject* clicked) {
    if (clicked == play_btn || clicked == play2_btn) {
        play();
    } else if (clicked == credits_btn) {
        game().goScreenCredits();
    } else if (clicked == moregames_btn) {
        if (Page* page = game().getQortaHold ? game().getQortaHold() : nullptr) page->showGameList();
    } else if (clicked == play3rezure1_btn) {
        Game::gotoSponsor("3rezure1");
    } else if (clicked == play3rezure2_btn) {
        Game::gotoSponsor("3rezure2");
    } else if (clicked == like_btn) {
        Game::goToLink(Game::settings().socialPage);
    } else if (facebook_btn && facebook_btn->contains(clicked)) {
        Game::gotoSponsor("facebook");
    } else if (clicked == rate_btn) {
        game().showWinRate();
    }
}

void ScreenMenu::play() {
    // The flag is shared by all menus of a run, so coming back to the menu and playing again sends
    // no second event.
    if (std::exchange(*firstPlay, false)) game().tracking().trackWuzzle("GameStart");
    if (game().numberLevel == 1) {
        game().goScreenGame();
    } else {
        game().goScreenMapNew();
    }
}

bool ScreenMenu::adroidBack() {
    // An open window means that this is the second press, which leaves the game. The CLOSED
    // listener below resets winExit, so after a dismissal the next press asks again.
    if (winExit) {
        winExit->exitApp();
        return true;
    }
    winExit = addChildExt(this, make<WindowExit>(), DESIGN_WIDTH / 2, game().up - 5);
    winExit->listen(WindowBase2::CLOSED, this, [this] { winExit = nullptr; });
    return true;
}

void ScreenMenu::onInactiveApp() {
    if (winExit) winExit->closeWindow();
}

}  // namespace kibbo
