/*
 * Fits the game to the screen and places or scales what lies on it. `fitToScreen` has to come
 * first, as it fills in the layout values, such as `globalK`, `up` and the screen size, that later
 * steps read. The web layout is measured by the stage, the phone layout by the system's screen.
 */
#include "engine/display/stage.h"
#include "engine/host/host.h"
#include "game/app/game.h"
#include "game/frame/auto_delete_animation.h"
#include "game/frame/base_screen.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr double TABLET_INCHES = 3.3;  // a short side above this makes a tablet
constexpr double TOUCH_MARK_MS = 10 * 1000 / Stage::DEFAULT_FRAME_RATE;

// The grid of corner buttons.
constexpr double CELL_WIDTH = 34;
constexpr double CELL_HEIGHT = 36;
constexpr double CELL_GAP = 10;
constexpr double GRID_MARGIN = 5;
constexpr double WEB_BUTTON_SCALE = 1.25;

}  // namespace

void Game::fitToScreen() {
    const SystemInfo system = host().system();
    ScreenLayout& layout = *this;
    // Assigning through the base reference replaces the layout values alone and leaves the rest of
    // the game untouched.
    layout = isWebLayout ? ScreenLayout::of(stage()->stageWidth(), stage()->stageHeight(), true)
                         : ScreenLayout::of(system.screenWidth, system.screenHeight, false);
    setScale(globalK);
    setY(-2 * up * globalK);
}

void Game::detectPhone() {
    using MyFunc::numberText;
    const SystemInfo system = host().system();
    const double inches = MyFunc::roundTo(sh / system.dotsPerInch, 10);
    isTablet = inches > TABLET_INCHES;
    debug((isTablet ? "Tablet " : "Smartphone ") + numberText(sw) + "x" + numberText(sh) + ", up:" + numberText(up));
    debug("dpi:" + numberText(system.dotsPerInch) + ", h(inch):" + numberText(inches));
    debug("OS: " + system.manufacturer);

    OS = system.manufacturer;
    // A name at the very start does not count; when none is found further on, the full text stays.
    for (const char* known : {"Android", "iOS", "Windows"}) {
        // The text begins with the runtime's maker.
        if (OS->find(known, 1) != std::string::npos) OS = known;
    }
}

void Game::prepareTouchMarks() {
    for (const char* clipClass : {TouchMcs::go, TouchMcs::up, TouchMcs::down}) {
        const auto mark = touchAnims[clipClass] = make<AutoDeleteAnimation>(clipClass);
        mark->timeForTimer = TOUCH_MARK_MS;
        mark->isAutoDel = false;
    }
}

void Game::zoomStageClip(DisplayObject* clip, double k) {
    clip->setScale(k);
    // Half of the lost size goes to each side: with `k` 0.8 the clip moves right by 0.1 `W` and
    // down by 0.1 `H`, so its middle stays put.
    clip->setPosition(clip->position() + Point{W, H} * ((1 - k) / 2));
}

std::vector<Filter> Game::zoomFilters_in(std::vector<Filter> filters, double k) {
    for (Filter& filter : filters) {
        filter.blurX *= k;
        filter.blurY *= k;
    }
    return filters;
}

void Game::zoomFilters(DisplayObject* object, std::optional<double> k) const {
    if (!object) return;
    object->filters = zoomFilters_in(std::move(object->filters), k.value_or(globalK));
    if (const Container* container = object->asContainer()) {
        // An empty `k` is handed down as it is, so each child falls back to `globalK` too. Calling
        // this twice on one object multiplies its blur twice.
        for (DisplayObject* child : container->children()) zoomFilters(child, k);
    }
}

void Game::setBigButton(DisplayObject* button, bool right, double row, double column) const {
    const double scale = isWebLayout ? WEB_BUTTON_SCALE : 1;
    const double fromEdge = GRID_MARGIN + column * (CELL_WIDTH * scale + CELL_GAP);
    const double fromTop = GRID_MARGIN + row * (CELL_HEIGHT * scale + CELL_GAP);
    button->setScale(scale);
    // In the web layout column 1 lies 5 + 42.5 + 10 = 57.5 from the edge; on the right the
    // button's own 42.5 comes off as well, which puts its left side at `W` - 100.
    button->setX(right ? W - CELL_WIDTH * scale - fromEdge : fromEdge);
    // The screen's own shift is taken off, so that a button inside a shifted screen still lines up
    // with the top.
    button->setY(2 * up + fromTop - (currentScreen ? currentScreen->y() : 0));
}

void Game::setBigZorvikBtn(DisplayObject* button, bool bottom) {
    if (partNo < 3 || siteBranding()) return;
    button->setScale(1.5);
    button->setPosition({550, bottom ? 475.0 : 30.0});
}

void Game::exchangeMobileBack(BaseScreen* screen, const std::string& name) const {
    const std::string part = std::to_string(partNo);
    screen->fon_mc = makeClip(name + part);
    screen->addChildAt(screen->fon_mc, 0);
    if (scaleLevel != 1) zoomStageClip(screen->fon_mc, scaleLevel);

    const auto addLogo = [&](const std::string& clipClass, double y, double scale) {
        screen->logo_mc = addChildExt(screen, makeClip(clipClass + part), W / 2, up + y, scale);
        superCacheBitmap(screen->logo_mc);
    };
    if (name == "fon_menu") addLogo("game_logo", 75, 1);
    if (name == "fon_map" || name == "fon_credits") addLogo("light_game_logo", 45, 0.8);
}

}  // namespace kibbo
