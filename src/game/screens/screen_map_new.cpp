/*
 * Shows the level map page by page, reusing one fixed set of buttons next to the picture of one
 * level. Opening gathers what turns in levelStage_mc, finds the page of the current entry and lays
 * it out. A turn moves showingStage, lays out that page and slides between bitmaps of the old and
 * the new state, or goes back if there was nothing to show. Clicks find their entry number through
 * btnFrames, which is refilled with the page.
 */
#include "game/screens/screen_map_new.h"

#include "engine/display/bitmap.h"
#include "game/app/levels_info.h"
#include "game/screens/btn_level.h"

namespace kibbo {
namespace {

constexpr Point HEROES_PLACE{277, 436};
constexpr Point FIRST_BUTTON{41, 166};
constexpr Point BUTTON_STEP{78, 84};
constexpr int BUTTONS_IN_ROW = 3;

/// What slides when the page turns.
constexpr Rect PAGE_BAND{0, 150, 650, 300};
constexpr double SLIDE_SECONDS = 0.7;

/// From part 3 on the map has a look of its own.
std::string inPartStyle(const std::string& clipClass) {
    return Game::partNo >= 3 ? clipClass + "_br" : clipClass;
}

}  // namespace

void ScreenMapNew::setEventListeners(bool on) {
    ScreenMap::setEventListeners(on);
    if (on) open();
}

void ScreenMapNew::open() {
    levels_mc = i_mc->clip("levels_mc");
    levels_mc->stop();
    levels_mc->soundsMuted = true;
    // The container takes the child index that levels_mc had, and levels_mc then moves inside it.
    // The pictures keep their depth in i_mc, while all that turns can be hidden or photographed as
    // one.
    const auto page = make<Container>();
    levelStage_mc = page;
    i_mc->addChildAt(levelStage_mc, i_mc->childIndex(levels_mc));
    levelStage_mc->addChild(levels_mc);

    addHeroes(HEROES_PLACE);
    addSponsor();
    makeButtons();
    addings_mc = levelStage_mc->addChild(make<Container>());
    addings_mc->mouseEnabled = addings_mc->mouseChildren = false;

    for (const Entry& entry : entries) {
        if (entry.number == game().numberLevel) showingStage = curStage = entry.page;
    }
    showPage(0);
    game().setBigButton(close_btn, false);
}

void ScreenMapNew::makeButtons() {
    for (int i = 0; i < LevelsInfo::K_LEVEL_BTNS; ++i) {
        const auto made = make<BtnLevel>(inPartStyle("btn_level"));
        made->num = i + 1;
        const int column = i % BUTTONS_IN_ROW, row = i / BUTTONS_IN_ROW;
        BtnLevel* button = addChildExt(levelStage_mc, made, FIRST_BUTTON.x + column * BUTTON_STEP.x,
                                       FIRST_BUTTON.y + row * BUTTON_STEP.y);
        // The number is read when the mouse arrives, because showButton replaces it with the frame
        // of the entry on the page.
        button->listen(MOUSE_OVER, this, [this, button] { levels_mc->gotoAndStop(button->num); });
        buttons_.push_back(button);
    }
}

bool ScreenMapNew::showPage(int direction) {
    // Must come before anything below changes the page, or the slide would start from the new one.
    const Ref<Bitmap> oldPage = direction ? photographPage() : nullptr;
    caps_mc->gotoAndStop(showingStage + 1 + game().skipStageNames);
    addings_mc->removeChildren();
    btnFrames.clear();
    for (BtnLevel* button : buttons_) button->visible = false;

    const bool isCurrentPage = showingStage == curStage;
    bool hasPicture = false;
    int comics = game().skipComics;
    auto nextButton = buttons_.begin();
    for (const Entry& entry : entries) {
        if (entry.page != showingStage || entry.hidden) continue;
        // Takes one button for each entry that isn't hidden, so a page may hold no more of them
        // than makeButtons made.
        BtnLevel& button = **nextButton++;
        if (entry.number > game().totalLevels) {
            if (&button == buttons_.front()) {  // the whole page belongs to a later part
                // Goes back to the page before and reports success, so that turn doesn't take back
                // the step a second time.
                --showingStage;
                showPage(0);
                return true;
            }
            addChildExt(addings_mc, makeClip(inPartStyle("closed_level")), button.x(), button.y());
            continue;
        }
        showButton(button, entry, entry.comic ? FIRST_COMIC_FRAME + showingStage + comics++ : entry.backFrame);
        // The current page is pictured by the current entry, another page by its first entry that
        // isn't a comic and yields a picture.
        const bool standsForPage = isCurrentPage ? entry.number == game().numberLevel : !hasPicture && !entry.comic;
        if (standsForPage && showPictureOf(entry)) {
            hasPicture = true;
            if (isCurrentPage) button.showCurrent(true);
        }
    }
    if (!hasPicture && !isCurrentPage) return false;
    if (direction) slide(oldPage, direction);
    return true;
}

void ScreenMapNew::showButton(BtnLevel& button, const Entry& entry, int frame) {
    btnFrames.push_back(entry.number);
    button.visible = true;
    button.num = frame;
    if (!Game::isDevelop) button.displayNum = entry.comic ? frame : entry.levelNumber;
    button.showNum(!Game::isDevelop && Game::isSponsor && !isReached(entry));
}

bool ScreenMapNew::showPictureOf(const Entry& entry) {
    // Entry n is expected at index n - 1. A comic borrows from the entry after it: number 4 looks
    // at index 4, which holds entry 5, and has no picture if that lies on another page.
    const std::size_t index = entry.comic ? entry.number : entry.number - 1;
    if (index >= entries.size() || entries[index].page != entry.page) return false;

    const Entry& pictured = entries[index];
    const std::string ambience = Game::partNo == 5   ? "fon_forest_stereo_f vol=0.5"
                                 : Game::partNo >= 3 ? "fon_see_stereo"
                                                     : pictured.ambience;
    if (!ambience.empty()) game().playSound(ambience, std::nullopt, {.loop = true, .ambience = true});
    levels_mc->gotoAndStop(pictured.backFrame);
    return true;
}

void ScreenMapNew::turn(int direction) {
    showingStage += direction;
    if (showPage(direction)) return playTurnSound();
    showingStage -= direction;
    showPage(0);
}

Ref<Bitmap> ScreenMapNew::photographPage() {
    const auto picture = std::make_shared<BitmapData>(DESIGN_WIDTH, DESIGN_HEIGHT);
    game().zoomFilters(levelStage_mc, 1 / game().globalK);
    picture->draw(*levelStage_mc, {}, PAGE_BAND);
    game().zoomFilters(levelStage_mc);
    return make<Bitmap>(picture);
}

void ScreenMapNew::slide(const Ref<Bitmap>& oldPage, int direction) {
    // A turn may come while the last slide still runs; its layer has to go before swapAnim_mc is
    // overwritten.
    endSlide();
    const auto layer = make<Container>();
    layer->mouseEnabled = layer->mouseChildren = false;
    layer->addChild(oldPage);
    // For direction 1 the new page waits one width to the right, and the tween moves the layer one
    // width to the left, which brings it to 0.
    addChildExt(layer, photographPage(), direction * DESIGN_WIDTH);
    swapAnim_mc = layer;
    i_mc->addChildAt(swapAnim_mc, i_mc->childIndex(levelStage_mc));
    levelStage_mc->visible = false;
    runtime().tweens.add(*this, swapAnim_mc,
                         {.x = -direction * DESIGN_WIDTH,
                          .seconds = SLIDE_SECONDS,
                          .easing = Easing::easeInOutCubic,
                          .onComplete = [this] { endSlide(); }});
}

void ScreenMapNew::endSlide() {
    if (!swapAnim_mc) return;
    runtime().tweens.remove(swapAnim_mc);
    std::exchange(swapAnim_mc, nullptr)->removeFromParent();
    levelStage_mc->visible = true;
}

void ScreenMapNew::onMyBtnClick(DisplayObject* clicked) {
    ScreenMap::onMyBtnClick(clicked);
    // btnFrames holds just the entries that got a button, so its positions match buttons_ as long
    // as the entries beyond totalLevels come last on a page.
    for (std::size_t i = 0; i < btnFrames.size(); ++i) {
        if (clicked == buttons_[i] && buttons_[i]->isOpen()) game().goScreenGame(btnFrames[i]);
    }
}

}  // namespace kibbo
