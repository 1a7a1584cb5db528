/*
 * Replays an entry's walkthrough up to one moment after another, disturbs the game there and
 * demands that it recovers or leaves nothing behind. An undisturbed pass first measures how long
 * the entry takes; then every pair of moment and disturbance gets a `Run` of its own. The checks
 * throw through `require`, and `survives` turns the exception into a printed line, so one fault
 * does not end the sweep. The disturbances read the game's global state, so they need the `Run`
 * that is alive at the time.
 */
#include <array>

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/level/work_zone.h"
#include "game/screens/screen_map.h"
#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

using namespace engine;

/// Longer than any call that an attempt schedules.
constexpr double AFTERMATH_SECONDS = 12;
constexpr double ABSENCE_SECONDS = 3;
/// Past the decision, so that the wait which follows it is disturbed too.
constexpr double ENDING_SECONDS = 1;

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// Compares clip names, not channels, so another channel with the ambience's clip passes too.
bool isAmbience(const SoundChannel& channel) {
    const kibbo::SoundFabric* ambience = kibbo::Game::iAm->sound_fon;
    return ambience && ambience->sound_str == channel.clip();
}

/// What the map plays of its own while it shows: not a leftover of the attempt that was left.
bool isTheMapsOwn(const SoundChannel& channel) {
    // Null when no screen is shown or another one is, and then nothing counts as the map's own.
    const auto* map = dynamic_cast<const kibbo::ScreenMap*>(kibbo::Game::iAm->currentScreen.get());
    const kibbo::SoundHandle* loop = map ? &map->ownLoop() : nullptr;
    return loop && *loop && (*loop)->isPlay() && (*loop)->sound_str == channel.clip();
}

bool framesRun() {
    return runtime().stage().frameRate() >= Stage::DEFAULT_FRAME_RATE;
}

/// An attempt as it stands, to see afterwards that nothing of it is left.
class OldAttempt {
public:
    OldAttempt() : sounds_(runtime().audio.channels()) {
        note(*kibbo::WorkZone::iAm);
        // The ambience may outlast an attempt. It is sorted out now, while `sound_fon` is still
        // that of this attempt.
        std::erase_if(sounds_, [](const SoundChannel* channel) { return isAmbience(*channel); });
    }

    void requireGone() const {
        for (DisplayObject* object : objects_) {
            // A destroyed object leaves its watch empty and passes; one that still exists must at
            // least be off the stage.
            if (object) require(object->stage(), "the old attempt's " + tagOf(*object) + object->name + " lives on");
        }
        for (const SoundChannel* channel : sounds_) require(!channel->playing(), channel->clip() + " plays on");
    }

private:
    void note(DisplayObject& object) {
        objects_.emplace_back(&object);
        if (!object.asContainer()) return;
        for (DisplayObject* child : object.asContainer()->children()) note(*child);
    }

    std::vector<Watch<DisplayObject>> objects_;
    std::vector<Ref<SoundChannel>> sounds_;
};

void say(Run& run, std::string_view lines) {
    run.player().play(parseScript(lines, "the disturbance"));
}

void restart(Run& run) {
    // Must be taken before the key, or it would record the new attempt.
    const OldAttempt old;
    const int entry = entryNumber();
    say(run, "key r \n wait 0.1");
    old.requireGone();
    run.player().wait(ABSENCE_SECONDS);
    require(entryNumber() == entry && framesRun(), "the new attempt does not run");
}

void leave(Run& run) {
    const OldAttempt old;
    const int entry = entryNumber();
    say(run, "key escape");
    // Set only after the key has been played, so the sounds are judged from then on.
    run.player().onTick = [] {
        for (const SoundChannel* channel : runtime().audio.channels())
            require(isAmbience(*channel) || isTheMapsOwn(*channel), channel->clip() + " sounds on the map");
    };
    // A call left over from the attempt would come due in this time and show as a sound or a
    // change of screen.
    run.player().wait(AFTERMATH_SECONDS);
    old.requireGone();
    require(screenName() == "map" && entryNumber() == entry && framesRun(), "the map does not stay");
}

/// An attempt that was decided already may give way to the next meanwhile, which ends the standstill.
void requireStandstill(Run& run, const Watch<kibbo::WorkZone>& attempt) {
    const std::uint64_t frames = runtime().frameCount();
    run.player().onTick = [&] {
        if (!attempt) return;
        require(runtime().frameCount() == frames, "frames go on");
        for (const SoundChannel* channel : runtime().audio.channels())
            require(channel->volume() * runtime().audio.volume() == 0, channel->clip() + " is heard");
    };
    // Under `pause` this ends early once the attempt is gone, by `stopWhen`.
    run.player().wait(ABSENCE_SECONDS);
    // The handler refers to locals of this function, so it must not outlive the call.
    run.player().onTick = nullptr;
}

// The attempt can end during any step, so each one asks for it again.
void pause(Run& run) {
    const Watch<kibbo::WorkZone> attempt = kibbo::WorkZone::iAm;
    run.player().stopWhen = [&] { return !attempt; };
    // The walkthrough may have been cut off in the middle of a drag.
    if (runtime().stage().pointerIsDown()) say(run, "release");
    if (attempt) say(run, "click pause_btn \n until paused within 3 \n wait 0.1");
    if (attempt) requireStandstill(run, attempt);
    if (attempt) say(run, "click continue_btn \n wait 0.5");
    run.player().stopWhen = nullptr;
    require(framesRun() || screenName() != "level", "the game does not go on");
}

void loseFocus(Run& run) {
    runtime().setActive(false);
    // Only a phone has to stand still; elsewhere the time just passes.
    isPhone() ? requireStandstill(run, kibbo::WorkZone::iAm) : run.player().wait(ABSENCE_SECONDS);
    runtime().setActive(true);
    run.player().wait(1);
    require(framesRun() || screenName() != "level", "the game does not go on");
}

struct Disturbance {
    const char* name;
    void (*cause)(Run&);
};
constexpr std::array<Disturbance, 4> DISTURBANCES{
    {{"a restart", restart}, {"leaving", leave}, {"a pause", pause}, {"losing the focus", loseFocus}}};

/// Says what went wrong, if anything did.
bool survives(Setup& setup, const Script& walkthrough, const Disturbance& disturbance, double seconds) {
    Run run(setup);
    const Watch<kibbo::WorkZone> attempt = kibbo::WorkZone::iAm;
    const Verdict verdict = playEntry(run.player(), walkthrough, seconds);
    // An entry decided at 7.4 s is left alone for another 0.6 s when the moment is 8 s.
    run.player().wait(seconds - verdict.seconds);
    // The attempt has already given way by itself, so there is nothing left to disturb.
    if (!attempt) return true;
    try {
        disturbance.cause(run);
        return true;
    } catch (const std::runtime_error& fault) {
        std::cout << "entry " << verdict.entry << ", " << disturbance.name << " at " << seconds
                  << " s: " << fault.what() << '\n';
        return false;
    }
}

}  // namespace

int disturb(const Options& options) {
    Setup setup(options);
    int runs = 0;
    int faults = 0;
    for (const int entry : setup.entries()) {
        if (!setup.walkthroughFile(entry)) continue;
        setup.launch.build.entry = entry;
        const Script walkthrough = setup.walkthroughOf(entry);
        // Decided at 7.4 s, an entry gives 8.4; in steps of 2 s that makes the moments 1, 3, 5 and
        // 7, with four runs each.
        const double length = playEntry(Run(setup).player(), walkthrough, std::nullopt).seconds + ENDING_SECONDS;
        for (double seconds = 1; seconds <= length; seconds += options.everySeconds) {
            for (const Disturbance& disturbance : DISTURBANCES) {
                ++runs;
                faults += !survives(setup, walkthrough, disturbance, seconds);
            }
        }
    }
    std::cout << faults << " faults in " << runs << " disturbed runs\n";
    // A sweep without a single run counts as failed.
    return faults == 0 && runs > 0 ? 0 : 1;
}

}  // namespace stage
