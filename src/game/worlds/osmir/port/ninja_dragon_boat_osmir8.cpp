/*
 * Times the sounds of the scene by the frames of its inner clip. Single sounds are simply played,
 * while each loop cue replaces the loop before it. Frame 193 starts a fade that the frame tick
 * carries on until the loop is stopped.
 */
#include "game/worlds/osmir/port/ninja_dragon_boat_osmir8.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

struct Cue {
    int frame;
    std::string_view sound;
    double x;
};
constexpr Cue LOOPS[]{
    {2, "dragon_stone_loop_j", 325}, {102, "dragon_wood_j", 525}, {124, "", 0}, {148, "boat_loop_ninja_j", 550}};
constexpr Cue SOUNDS[]{{130, "ninja_jump_j", 450}, {138, "ninja_down_j", 550}};
constexpr int FADE_FRAME = 193;

}  // namespace

NinjaDragonBoatOsmir8::NinjaDragonBoatOsmir8(std::string_view tag) : PhysicsMovie(tag) {
    setClassGeneral<PhysicsMovie>();
}

void NinjaDragonBoatOsmir8::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    MovieClip* inner_mc = myMC->childAt(0)->asClip();
    for (const Cue& cue : LOOPS)
        addRemFrameScript(inner_mc, cue.frame, on, [this, cue] { changeLoop(cue.sound, cue.x); });
    for (const Cue& cue : SOUNDS)
        addRemFrameScript(inner_mc, cue.frame, on, [cue] { Game::iAm->playSound(cue.sound, cue.x); });
    addRemFrameScript(inner_mc, FADE_FRAME, on, [this] { frameLowMotor = 1; });
    addRemFrameTick(&NinjaDragonBoatOsmir8::fadeMotor, on);
}

void NinjaDragonBoatOsmir8::changeLoop(std::string_view request, double atX) {
    // The old loop is stopped before its handle is overwritten, since nothing else here could
    // reach it afterwards.
    Game::_stopSound(loopSnd);
    loopSnd = request.empty() ? nullptr : Game::iAm->playSound(request, atX, {.loop = true});
}

void NinjaDragonBoatOsmir8::fadeMotor() {
    if (frameLowMotor == 0) return;
    // Step 1 gives 71/72 of the volume, step 36 half and step 72 silence; the counter then passes
    // 72 and the fade ends. The cast keeps the division from being done in integers.
    if (loopSnd) loopSnd->setVol(double(FRAMES_LOW_MOTOR - frameLowMotor) / FRAMES_LOW_MOTOR);
    if (++frameLowMotor <= FRAMES_LOW_MOTOR) return;
    frameLowMotor = 0;
    changeLoop({}, 0);
}

}  // namespace kibbo
