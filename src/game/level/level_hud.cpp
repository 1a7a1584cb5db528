/*
 * Puts the buttons over a level, turns clicks on them into calls on the level, and runs the pause.
 * The constructor creates the clips, decides which are offered and puts the pause in its closed
 * state; after that a click reaches onClick, which compares the clicked object with the button
 * fields. Pausing takes two routes: the web layout shows a row of buttons and deactivates the app
 * at once, while a phone slides in a menu, built at the first pause, and deactivates the app when
 * the slide ends. Both routes dim the level through its Paper sheet.
 */
#include "game/level/level_hud.h"

#include <array>

#include "game/app/game.h"
#include "game/app/preloader.h"
#include "game/app/sound_controller.h"
#include "game/app/tracking.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/base_screen.h"
#include "game/frame/my_func.h"
#include "game/frame/saver.h"
#include "game/hints/tip.h"
#include "game/level/level_end.h"
#include "game/level/paper.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/scenes/mult.h"
#include "game/screens/sponsor_btn.h"

namespace kibbo {
namespace {

constexpr bool LEFT = false;
constexpr bool RIGHT = true;

constexpr double pauseLeftX = -250;  // of the phone's menu while it is hidden
constexpr double MENU_SLIDE_SECONDS = 0.3;
constexpr double WEB_PAUSE_DIMMING = 0.5;
constexpr double PHONE_PAUSE_DIMMING = 0.4;

constexpr double LOGO_TOP_Y = 20;
constexpr double LOGO_COMIC_ALPHA = 0.9;
constexpr std::array LEVELS_WITH_LOGO_ON_TOP{13, 37, 26, 21, 25, 28};
constexpr int LEVEL_WITH_LOGO_BELOW = 11;

// The action string does three jobs: it names the clip, showActions finds the clip by it, and
// startAction compares it with the activity names. It therefore has to equal a name in
// VIVIDI_ACTIVITIES exactly.
struct ActionButton {
    std::string_view action;
    std::string_view clipClass;
};
constexpr std::array<ActionButton, 3> ACTION_BUTTONS{
    {{"pyramid", "btnUp"}, {"hang", "btnDown"}, {"throw_mini", "btnShoot"}}};

}  // namespace

// The buttons have to exist before their visibility is set, and setPause comes after that because
// it hides or shows the same clips.
LevelHud::LevelHud(WorkZone& level) : level_(level) {
    if (Game::isWebLayout && Game::isSponsor && !(level.isComix && Preloader::isVeska())) addSponsorLogo();
    addButtons();

    skip_comix_btn->visible = level.isComix;
    // Kept in a flag because the button itself is hidden outside a pause; showPausePanel combines
    // the two.
    skip_level_visible = !level.isComix && !Game::isSponsor;
    dont_help_btn->visible = false;
    if (Game::isWebLayout && Game::partNo <= 3) setShowTips();
    // Without a walkthrough link the help button has nowhere to lead. The flag is cleared as well,
    // since the phone branch of showPausePanel computes the button's visibility from it.
    if (const SiteBranding* branding = Game::siteBranding(); branding && branding->walkthroughLink.empty())
        help_visible = help_btn->visible = false;

    // The initial call sets the closed state of the panel but leaves the sheet and the phone's
    // menu alone.
    setPause(false, true);
    showActions(false);
    level.listen(CLICK, this, &LevelHud::onClick);
}

DisplayObject* LevelHud::addButton(std::string_view clipClass, bool right, double row, double column) {
    DisplayObject* button = level_.addChild(makeClip(clipClass));
    Game::iAm->setBigButton(button, right, row, column);
    blocksHeroes(button);
    return button;
}

void LevelHud::addButtons() {
    const bool web = Game::isWebLayout;
    const auto named = [](std::string_view name, DisplayObject* button) {
        button->name = name;
        return button;
    };
    close_btn = named("close_btn", addButton("btn_exit_m", LEFT, 1, 0));
    replay_btn = named("replay_btn", addButton("btn_replay_m", LEFT, 2, 0));
    help_btn = named("help_btn", addButton("btnHelp", LEFT, 0, 1));
    dont_help_btn = named("dont_help_btn", Base::addChildExt(&level_, makeClip("btnHelpNo"), 531, 5));
    skip_level_btn = named("skip_level_btn", addButton("btn_skip_compact", LEFT, 3, 0));
    skip_comix_btn = named("skip_comix_btn", addButton(web ? "btn_skip" : "m_br_button_skip2", RIGHT, 0, web ? 0 : 1));
    // Continue and pause share one cell of the grid; showPausePanel makes exactly one of them
    // visible.
    continue_btn = named("continue_btn", addButton("btnPlay", LEFT, 0, 0));
    pause_btn = named("pause_btn", addButton(web ? "btnPause_new" : "m_br_button_pause2", LEFT, 0, 0));
    actions_btn = named("actions_btn", addButton("btnActions", RIGHT, 0, 0));
    // All three start in the same cell, which does no harm while they are hidden; showActions
    // gives each visible one a row of its own.
    for (const ActionButton& button : ACTION_BUTTONS)
        actionButtons_.push_back(named(button.action, addButton(button.clipClass, RIGHT, 1, 0)));
    // On the web this button depends on the branding, so the field can stay null and its users
    // have to check it.
    if (!web || (Game::siteBranding() && Game::siteBranding()->moreGamesEverywhere))
        moregames_btn = named("moregames_btn", addButton("btn_moreGames", LEFT, -0.05, 6.2));

    // The panel joins the level here in the web layout alone. On a phone it has no parent until
    // addPauseMenu puts it into the menu.
    soundPanel_mc = make<SoundController>(Game::iAm->saver->so, *Game::iAm);
    blocksHeroes(soundPanel_mc);
    if (web) Game::iAm->setBigButton(level_.addChild(soundPanel_mc), LEFT, 0, 1);
}

// An absent branding is replaced by a default record, so the code below can read its fields
// without null checks.
void LevelHud::addSponsorLogo() {
    const SiteBranding* branding = Game::siteBranding();
    const SiteBranding record = branding ? *branding : SiteBranding{};
    DisplayObject* logo = SponsorBtn::addInCorner(&level_);
    if (level_.isComix) logo->setAlpha(record.logoComixAlpha.value_or(LOGO_COMIC_ALPHA));

    // Comics do not count as busy ground, but the level list applies to them too. In part 3, level
    // 5 sends the logo to the top and level 11 leaves it down; level 13 sends it up in any part.
    const bool groundIsBusy = !level_.isComix && (record.logoAlwaysDown || Game::partNo > 2);
    if (MyFunc::hasArrElement(LEVELS_WITH_LOGO_ON_TOP, level_.levelN()) ||
        (groundIsBusy && level_.levelN() != LEVEL_WITH_LOGO_BELOW))
        logo->setY(LOGO_TOP_Y + record.logoUpDY);
    Game::setBigZorvikBtn(logo, level_.isComix);
    blocksHeroes(logo);
}

// Exactly one of the two help buttons is visible afterwards, and the level's tips get the same
// answer.
void LevelHud::setShowTips() {
    const bool show = Game::iAm->showTips();
    help_btn->visible = show;
    dont_help_btn->visible = !show;
    for (Tip* tip : level_.getClassG<Tip>()) tip->showInGame(show);
}

// The controls share one flag: entering a control sets it and leaving one clears it, whichever
// control it was.
void LevelHud::blocksHeroes(DisplayObject* control) {
    control->listen(MOUSE_OVER, this, [this] { level_.mouseBusy = true; });
    control->listen(MOUSE_OUT, this, [this] { level_.mouseBusy = false; });
}

// Records the state first, as skipComic reads it later. The phone uses the button panel for the
// initial state only; afterwards its sliding menu takes over.
void LevelHud::setPause(bool paused, bool initial) {
    paused_ = paused;
    if (Game::isWebLayout || initial) showPausePanel(paused);
    if (Game::isWebLayout) {
        if (!initial) {
            // The sheet must be prepared before it is dimmed, because `dim` returns without effect
            // when no sheet has been made yet.
            level_.paper_->prepare(*level_.underObjsMc);
            level_.paper_->dim(paused, WEB_PAUSE_DIMMING);
        }
        Game::iAm->tracking().trackWuzzle(paused ? "Pause" : "Resume");
        Game::iAm->setActiveApp(!paused, "pause");
        if (paused) Game::iAm->refreshStageFrames();
    } else if (!initial) {
        // The menu is built once and reused. A resume before any pause finds no menu and slides
        // nothing.
        if (paused && !pauseMenu_mc) addPauseMenu();
        if (pauseMenu_mc) slidePauseMenu(paused);
        level_.paper_->dim(paused, PHONE_PAUSE_DIMMING);
    }
}

void LevelHud::showPausePanel(bool paused) {
    // In the web layout the help button's visibility is left as setShowTips and the constructor
    // set it.
    if (!Game::isWebLayout) help_btn->visible = paused && help_visible;
    // In the web layout the sound panel occupies column 1 of this row during a pause, so the help
    // button moves to column 4 and returns afterwards.
    Game::iAm->setBigButton(help_btn, LEFT, 0, paused ? 4 : 1);
    skip_level_btn->visible = paused && skip_level_visible;
    soundPanel_mc->visible = continue_btn->visible = replay_btn->visible = close_btn->visible = paused;
    if (moregames_btn) moregames_btn->visible = paused;
    pause_btn->visible = !paused;
}

void LevelHud::addPauseMenu() {
    const Game& game = *Game::iAm;
    level_.paper_->appear(false);
    // The screen's own offset is subtracted because the menu is a child of the level. With `up` 0,
    // a screen y of 10 and a ratio of 1.6, y is 0 - 10 - 25 = -35.
    const double y = game.up - game.currentScreen->y() - (game.ratio > 1.5 ? 25 : 0);
    pauseMenu_mc = Base::addChildExt(&level_, makeClip("menu_pause" + std::to_string(Game::partNo)), pauseLeftX, y);
    // `ads_btn` is filled nowhere else, hence the null check after the call. onClick compares
    // against these fields, so they must hold the clips that the player can press.
    level_.getMyMcsPropertiesFrom(pauseMenu_mc,
                                  {{"continue_btn", continue_btn},
                                   {"replay_btn", replay_btn},
                                   {"close_btn", close_btn},
                                   {"help_btn", help_btn},
                                   {"skip_level_btn", skip_level_btn},
                                   {"moregames_btn", moregames_btn},
                                   {"ads_btn", ads_btn}},
                                  Base::OtherChildren::accept);
    if (ads_btn) ads_btn->visible = Game::isDevelop;
    // The initial showPausePanel(false) hid the sound panel, and on a phone that function is not
    // called again, so the panel has to be made visible here.
    Base::addChildExt(pauseMenu_mc, soundPanel_mc, 21, 390, 0.8)->visible = true;
}

// The order differs by direction: a resume activates the app before the menu starts to leave,
// while a pause waits until the menu has fully arrived. The menu is made visible first because the
// previous slide out ended by hiding it.
void LevelHud::slidePauseMenu(bool paused) {
    pauseMenu_mc->visible = true;
    if (!paused) {
        Game::iAm->isPause = false;
        Game::iAm->setActiveApp(true, "pause");
    }
    const auto pauseShown = [] { Game::iAm->setActiveApp(false, "pauseShown", true); };
    const auto pauseHidden = [this] { pauseMenu_mc->visible = false; };
    // The explicit std::function is needed because the two lambdas have different types, and the
    // conditional operator needs one common type.
    runtime().tweens.add(*this, pauseMenu_mc,
                         {.x = paused ? 0 : pauseLeftX,
                          .seconds = MENU_SLIDE_SECONDS,
                          .onComplete = paused ? std::function<void()>(pauseShown) : pauseHidden});
}

// Opening is a request that can be refused: a comic never opens the list, and a current hero in a
// special state has that state's act stopped instead. `isShowActs` holds the outcome, which the
// next press on the actions button inverts.
void LevelHud::showActions(bool open) {
    actions_btn->visible = !level_.isComix && !Game::isWebActions;
    if (open && level_.currentKibbo && level_.currentKibbo->isSpecialState()) {
        level_.currentKibbo->stopAct();
        open = false;
    }
    isShowActs = open && !level_.isComix;
    // Hiding every button first keeps an action that has since been disabled from staying on
    // screen.
    for (DisplayObject* button : actionButtons_) button->visible = false;
    if (!isShowActs) return;

    // The heroes run their checks before the loop below reads the `enabled` flags.
    for (CharacterHero* hero : level_.vividi) hero->checkCurActivites(true);
    int row = 0;
    for (const auto& activity : *CharacterHero::VIVIDI_ACTIVITIES) {
        if (!activity.enabled) continue;
        DisplayObject* button = level_.child(activity.name);
        button->visible = true;
        // Row 0 belongs to the actions button, so the counter is raised before use. If the first
        // activity is disabled and the next two are enabled, those two take rows 1 and 2 without a
        // gap.
        Game::iAm->setBigButton(button, RIGHT, ++row, 0);
    }
}

void LevelHud::onClick(const MouseEvent& event) {
    const DisplayObject* clicked = event.object;
    if (clicked == pause_btn || clicked == continue_btn) {
        setPause(clicked == pause_btn);
    } else if (clicked == close_btn) {
        level_.onExit();
    } else if (clicked == replay_btn) {
        level_.end_->replay();
    } else if (clicked == skip_level_btn) {
        level_.onSkip();
    } else if (clicked == skip_comix_btn) {
        skipComic();
    } else if (clicked == help_btn || clicked == dont_help_btn) {
        openWalkthrough();
    } else if (clicked == moregames_btn) {
        Game::gotoSponsor("moregames");
    } else if (clicked == ads_btn) {
        // The pause is ended before the level proceeds.
        setPause(false);
        level_.end_->proceed();
    } else if (clicked == actions_btn) {
        showActions(!isShowActs);
        // Sent on closing as well as on opening, and also when showActions refused to open.
        level_.dispatchEvent(WorkZone::ACTIONS);
    } else if (MyFunc::hasArrElement(actionButtons_, clicked)) {
        startAction(clicked->name);
    }
}

// The loop does not stop at the first match: each activity with this name whose hero is present in
// the level is started. Absent heroes are passed over.
void LevelHud::startAction(const std::string& action) {
    for (const auto& activity : *CharacterHero::VIVIDI_ACTIVITIES) {
        CharacterHero* owner = level_.hero(activity.ico);
        if (activity.name == action && owner) owner->doAct(action);
    }
    showActions(false);
}

// A paused app is activated again before the exit fade is requested. A level may hold no Mult, so
// the list is checked before its first entry is used.
void LevelHud::skipComic() {
    if (paused_) Game::iAm->setActiveApp(true, "skip_comix");
    level_.fadeOutExit(true);
    if (const std::vector<Mult*> comics = level_.getClassG<Mult>(); !comics.empty()) comics.front()->stopMult();
}

// The two named sponsors are handled before the general case. Otherwise a branding's link takes
// precedence over the per-part list, whose index is the part number less one; `at` throws for a
// part without an entry. Without a sponsor nothing happens.
void LevelHud::openWalkthrough() {
    if (Preloader::sponsorIs("hollin")) {
        Preloader::gotoHollinWalkthrough();
    } else if (Preloader::sponsorIs("wuzzle")) {
        Game::iAm->tracking().trackWuzzle("window.scrollToWalk");
    } else if (Game::isSponsor) {
        const SiteBranding* branding = Game::siteBranding();
        Game::goToLink(branding ? branding->walkthroughLink
                                : Game::settings().primarySponsorWalkthrougs.at(Game::partNo - 1));
    }
}

}  // namespace kibbo
