/*
 * Answers food with a catch, chosen by how far from the net it fell, and ends with the fisherman's
 * departure. Both catches start after a reaction delay, hide the fish they take and show a scene.
 * The net, or the third fish on the rod, ends the fishing; leave() then hangs the haul, the bridge
 * and the footsteps on the frames of the departure scene. Once isDone is set, new food is ignored.
 */
#include "game/worlds/osmir/pond/fisherman_osmir1.h"

#include <algorithm>

#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/hints/tip.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/generators/generator.h"
#include "game/mechanisms/lifts/moving_tank.h"
#include "game/mechanisms/morphs/physics_morph.h"
#include "game/worlds/osmir/pond/fish_osmir1.h"

namespace kibbo {
namespace {

constexpr std::string_view SIT = "sit";
constexpr std::string_view CATCH_ONE = "catch1fish";
constexpr std::string_view CATCH_ALL = "catch_fish";
constexpr std::string_view GO_AWAY_ONLY = "go_away_only";

constexpr double WAITING_X = 520;  // his net; pixels, as are all lengths here
constexpr double CATCH_ALL_DX = 80;
constexpr double CATCH_ONE_DX = 170;
constexpr double NET_REACH = CATCH_ALL_DX + 15;
constexpr double ROD_X = 419;
constexpr double ROD_REACH = 30;
constexpr double HAUL_SOUND_X = ROD_X + 50;
constexpr double STEPS_SOUND_X = 325;

constexpr double REACTION_S = 1;
constexpr double SPLASH_DELAY_S = 0.1;
constexpr int FRAME_GO_AWAY = 27;  // of the single catch: the fish is in the bucket
constexpr int TO_CATCH = 3;

constexpr std::string_view FLOAT_IN = "poplovok_in_j";
constexpr std::string_view FLOAT_OUT = "poplovok_out_j";
// Frames count within the inner clip of their label. Only entries for the label now showing are
// armed, so one table serves several scenes.
constexpr struct {
    std::string_view label;
    int frame;
    std::string_view request;
} FLOAT_SOUNDS[] = {
    {SIT, 4, FLOAT_OUT},  {SIT, 56, FLOAT_IN},       {SIT, 147, FLOAT_OUT},
    {SIT, 158, FLOAT_IN}, {CATCH_ALL, 3, FLOAT_OUT}, {CATCH_ONE, 37, FLOAT_IN},
};

}  // namespace

FishermanOsmir1::FishermanOsmir1(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    staticChar = true;
    jumpWhenIamAngry = false;
    for (const std::string_view label : {CATCH_ONE, CATCH_ALL, GO_AWAY_ONLY}) animParams.emplace(label, PLAY_AND_HOLD);
    ani_mc->staticFrame = SIT;
    ani_mc->showStatic();
}

void FishermanOsmir1::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    addRemEvList(physWorld, MovingTank::EVENT_FULL_OFF, &FishermanOsmir1::onFood, on);
    armFloatSounds(on);
    // The footsteps are a running loop and not a listener, so they have to be ended separately.
    if (!on) walk(false);
}

bool FishermanOsmir1::showAnimation(std::string_view label, KibboAnim* player) {
    const bool shown = CharacterOther::showAnimation(label, player);
    // This follows the base call because the sounds are matched against anim(), which must already
    // name the new label.
    armFloatSounds(true);
    return shown;
}

/// Each label has an inner clip of its own, which takes its scripts with it when it goes.
void FishermanOsmir1::armFloatSounds(bool on) {
    for (const auto& sound : FLOAT_SOUNDS) {
        if (sound.label != ani_mc->anim()) continue;
        addRemFrameScript(ani_mc->get_inner_mc(), sound.frame, on,
                          [request = sound.request] { Game::iAm->playSound(request, ROD_X); });
    }
}

void FishermanOsmir1::onEndAnim() {
    // The single catch is the one held scene that returns to sitting; after a departure he stays
    // in its last state.
    if (ani_mc->anim() == CATCH_ONE) showAnimation(SIT);
    walk(false);
}

void FishermanOsmir1::onFood(TextEvent& event) {
    if (isDone) return;
    const double distance = std::abs(MyFunc::toNumber(event.text).value() - WAITING_X);
    // Food at 460 is 60 pixels from the net and brings the full catch; at 400 it is 120 away and
    // brings the rod; at 340 it is 180 away and does nothing. Exactly 80 counts for the rod, and
    // exactly 170 for nothing.
    if (distance < CATCH_ALL_DX) {
        funcLater([this] { catchAll(); }, REACTION_S);
    } else if (distance < CATCH_ONE_DX) {
        funcLater([this] { catchOne(); }, REACTION_S);
    }
}

void FishermanOsmir1::catchAll() {
    finishFishing();
    leave(CATCH_ALL, "fishman_j delay=1");
}

void FishermanOsmir1::catchOne() {
    const std::vector<FishOsmir1*> shoal = physWorld->getClassG<FishOsmir1>();
    // The search runs after the reaction delay, so it goes by where the fish are by then. It takes
    // the first visible one from 389 to 449, both included, and not the nearest.
    const auto biter = std::find_if(shoal.begin(), shoal.end(), [](const FishOsmir1* fish) {
        return !fish->hiddenInReality && std::abs(fish->x() - ROD_X) <= ROD_REACH;
    });
    // With no fish at the rod he goes on sitting, and the food counts for nothing.
    if (biter == shoal.end()) return;
    (*biter)->hideInReality();
    ++kCatched;

    showAnimation(SIT);  // so that a catch that is still running starts afresh
    showAnimation(CATCH_ONE);
    funcLater([] { Game::iAm->playSound("fish_j", ROD_X); }, SPLASH_DELAY_S);
    MovieClip* scene = ani_mc->get_inner_mc();
    // The picture belongs to the inner clip of the catch, so that label has to be showing before
    // it is set.
    scene->clip("fish")->gotoAndStop((*biter)->myNum);
    if (kCatched < TO_CATCH) return;

    finishFishing();
    // The third catch leaves its scene at frame 27, so the float sound at frame 37 is not reached.
    // Fishing has already ended above, which keeps food from interrupting the rest of the scene.
    addRemFrameScript(scene, FRAME_GO_AWAY, true, [this] {
        leave(GO_AWAY_ONLY, "fishman_j delay=0.5 offset=1.5");
        if (PhysicsMovie* bucket = physWorld->getPairById(this, "j1_bucket")) bucket->hideInReality();
    });
}

void FishermanOsmir1::finishFishing() {
    isDone = true;
    for (Tip* tip : physWorld->getInherited<Tip>()) tip->show(false);  // they all lead up to this
    removeOnlyPhysics();
}

void FishermanOsmir1::leave(std::string_view label, std::string_view voice) {
    showAnimation(label);
    playMySound(voice);
    // The scripts go on the departure's own inner clip, so it is fetched after the label has
    // changed.
    MovieClip* scene = ani_mc->get_inner_mc();
    // A cue that the scene lacks is skipped, which lets both departures share one list.
    const auto at = [&](std::string_view cue, std::function<void()> script) {
        if (const std::optional<int> frame = scene->labelFrame(cue))
            addRemFrameScript(scene, *frame, true, std::move(script));
    };
    at("fish_in", [this] { haulIn(); });
    at("bridge_fall", [this] { dropBridge(); });
    at("go_away", [this] { walk(true); });
    at("stop_up", [this] { walk(false); });
}

void FishermanOsmir1::haulIn() {
    Game::iAm->playSound("fish_j vol=2", HAUL_SOUND_X);
    MovieClip* haul = ani_mc->get_inner_mc()->clip("haul_mc");
    for (FishOsmir1* fish : physWorld->getClassG<FishOsmir1>()) {
        // The net reaches 95 pixels to either side, so it takes visible fish between 425 and 615,
        // with the limits themselves left out.
        if (fish->hiddenInReality || std::abs(fish->x() - WAITING_X) >= NET_REACH) continue;
        fish->hideInReality();
        // The haul has a child for each number: fish 2 makes the child named fish2 visible.
        haul->child("fish" + std::to_string(fish->myNum))->visible = true;
        ++kCatched;
    }
}

void FishermanOsmir1::dropBridge() {
    walk(false);
    // Bridge and generator are looked up separately, so either may be absent without holding up
    // the other.
    if (auto* bridge = physWorld->getPairById<PhysicsMorph>(this, "j1_bridge")) bridge->doMorph();
    if (auto* generator = physWorld->getPairById<Generator>(this, "generator")) generator->generateNow();
}

void FishermanOsmir1::walk(bool on) {
    // The returned handle replaces the old one, because the next call needs it to stop the loop.
    walkingLoop_ = Game::iAm->playStopLoop(on, walkingLoop_, "step_fishman_loop_j", STEPS_SOUND_X);
}

}  // namespace kibbo
