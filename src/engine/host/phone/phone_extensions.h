#pragma once

#include <functional>
#include <memory>

#include "engine/host/downloader.h"
#include "engine/host/phone/ads.h"
#include "engine/host/phone/game_centre.h"
#include "engine/host/phone/rating_prompt.h"
#include "engine/host/phone/system_ui.h"

namespace engine {

/// The native services of a phone. Each is unsupported until a platform puts its own in; none is ever null.
struct PhoneExtensions {
    std::shared_ptr<VideoAds> videoAds = std::make_shared<VideoAds>();
    std::shared_ptr<AdNetwork> adNetwork = std::make_shared<AdNetwork>();
    std::shared_ptr<AdMediation> adMediation = std::make_shared<AdMediation>();
    std::shared_ptr<DirectAds> directAds = std::make_shared<DirectAds>();
    std::shared_ptr<RatingPrompt> ratingPrompt = std::make_shared<RatingPrompt>();
    std::shared_ptr<GameCentre> gameCentre = std::make_shared<GameCentre>();
    std::shared_ptr<Notifications> notifications = std::make_shared<Notifications>();
    std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
    std::shared_ptr<Sharing> sharing = std::make_shared<Sharing>();
    std::shared_ptr<Downloader> downloader = std::make_shared<Downloader>();

    /// The device's date as the number yyyymmdd; 0 where there is no calendar.
    std::function<int()> today = [] { return 0; };
};

}  // namespace engine
