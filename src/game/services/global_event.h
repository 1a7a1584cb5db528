#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace kibbo {

/// News from the phone's services, for whoever cares.
struct GlobalEvent : engine::Event {
    using Type = engine::EventType<GlobalEvent>;

    static constexpr Type QUIT{"QUIT"};  ///< the player has confirmed the quit dialog
    static constexpr Type GAME_PAUSED{"game_paused"};
    static constexpr Type GAME_RESUME{"game_resume"};
    static constexpr Type VIDEO_REWARDED{"Video_Rewarded"};
    static constexpr Type VIDEO_LOADFAILED{"VideoLoadFailed"};
    static constexpr Type VIDEO_RECEIVED{"VideoReceived"};

    // Reserved for builds that add services or on-screen controls of their own.
    static constexpr Type REMOVE_ADMOB{"remove_admob"}, SHOW_ADMOB{"SHOW_ADMOB"}, GAME_DATA{"game_data"};
    static constexpr Type YOM_GENERAL{"YOM_GENERAL"}, YOM_RESET{"YOM_RESET"}, YOM_RESTART{"YOM_RESTART"};
    static constexpr Type LEFT_Pressed{"LEFT_Pressed"}, LEFT_Released{"LEFT_Released"};
    static constexpr Type RIGHT_Pressed{"RIGHT_Pressed"}, RIGHT_Released{"RIGHT_Released"};
    static constexpr Type UP_Pressed{"UP_Pressed"}, UP_Released{"UP_Released"};
    static constexpr Type DOWN_Pressed{"DOWN_Pressed"}, DOWN_Released{"DOWN_Released"};
    static constexpr Type Jump_Pressed{"Jump_Pressed"}, Jump_Released{"Jump_Released"};
    static constexpr Type Attack_Pressed{"Attack_Pressed"}, Attack_Released{"Attack_Released"};
    static constexpr Type Fire_Pressed{"Fire_Pressed"}, Fire_Released{"Fire_Released"};

    explicit GlobalEvent(std::any payload = {}) : data(std::move(payload)) {}

    std::any data;
};

/// The one channel on which `GlobalEvent`s go out.
class EventBroadcaster : public engine::EventDispatcher {
public:
    static EventBroadcaster& getIns() {
        static engine::PerRun<engine::Ref<EventBroadcaster>> ins;
        if (!*ins) ins = new EventBroadcaster;
        return **ins;
    }

private:
    EventBroadcaster() = default;
};

}  // namespace kibbo
