#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/phone/phone_extensions.h"
#include "game/app/analytics.h"
#include "game/app/portals.h"
#include "game/app/settings.h"

namespace kibbo {

/// How much has arrived of what the game needs before its menu can show.
struct LoadProgress {
    std::uint64_t bytesLoaded = 1;
    std::uint64_t bytesTotal = 1;

    bool isComplete() const { return bytesTotal > 0 && bytesLoaded >= bytesTotal; }
};

/// Everything that is decided before the game starts. The defaults are the standard build.
struct BuildOptions {
    int partNo = 4;  ///< 1 to `PART_COUNT`
    bool isWebLayout = true;
    bool isDevelop = false;
    Settings settings;

    /// Opens this entry of the part at once, in place of the loading screen and the menu.
    std::optional<int> entry;
    /// `<world>` elements that take the place of the part's entries of these numbers.
    std::map<int, std::string> levelXml;

    /// Asked on every frame of the loading screen.
    std::function<LoadProgress()> loadProgress = [] { return LoadProgress{}; };
    /// Given the step that opens an entry or the map. Where their art is still on its way behind the menu, the platform
    /// keeps the step until all of it has come, and holds back the player's input meanwhile.
    std::function<void(std::function<void()>)> afterLevelArt = [](const std::function<void()>& open) { open(); };

    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    Portals portals;
    engine::PhoneExtensions phone;
};

}  // namespace kibbo
