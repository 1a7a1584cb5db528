#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class DisplayObject;
}

// The services of the sponsoring portals. Each base class sends nothing anywhere and keeps nobody waiting; a build for
// a portal derives its own.

namespace kibbo {

/// The services behind the sponsors "orvanegames", "nimbar" and "orvane2015".
class OrvaneGamesServices {
public:
    using Callback = std::function<void()>;

    virtual ~OrvaneGamesServices() = default;

    virtual void connect(const std::string& /*key*/, bool /*debug*/, Callback onReady) { onReady(); }
    virtual void load2015Api(const std::string& /*key*/, Callback onLoaded) { onLoaded(); }

    // The branding manager.
    virtual std::string moreGamesLink() { return {}; }
    virtual std::string gameLink(int /*partNo*/) { return {}; }
    virtual std::string link(const std::string& /*name*/) { return {}; }

    virtual bool hasAwards() { return false; }
    virtual void submitAward(const std::string& /*award*/) {}

    /// An advert between two levels. `onPause` is called if one starts, and `onResume` in any case.
    virtual void requestMidLevelAd(bool /*levelFinished*/, Callback onResume, Callback /*onPause*/) { onResume(); }
};

class PelkApi {
public:
    virtual ~PelkApi() = default;

    virtual void start(int /*gameNumber*/, const std::string& /*id*/) {}
    virtual void addAchievementProgress(const std::string& /*achievement*/, int /*amount*/) {}
};

class DroviaApi {
public:
    /// The level whose win brought a score.
    struct Level {
        int number = 0;
        double score = 0;
    };

    virtual ~DroviaApi() = default;

    /// Starts the service; its overlay, if it has one, goes on the loader.
    virtual engine::Ref<engine::DisplayObject> connect(const std::string& /*gameAddress*/) { return nullptr; }
    virtual void submitScore(double /*sum*/, bool /*isFinal*/, std::optional<Level>) {}
};

/// The distribution portal's banners and log. It reports back through the `onMumbo` hooks of `Tracking`.
class MumboApi {
public:
    virtual ~MumboApi() = default;

    virtual void beginGame() = 0;
    virtual void customLog(const std::string& text) = 0;
    virtual void showBanner(const std::string& _key) = 0;
};

/// The primary sponsor's branding service, which parts 3 to 5 use when they have no branding record.
class RemoteBranding {
public:
    virtual ~RemoteBranding() = default;

    virtual std::string splashLink() { return {}; }
    virtual engine::Ref<engine::DisplayObject> makeLogo() { return nullptr; }
};

struct Portals {
    std::shared_ptr<OrvaneGamesServices> orvaneGamesServices = std::make_shared<OrvaneGamesServices>();
    std::shared_ptr<PelkApi> pelk = std::make_shared<PelkApi>();
    std::shared_ptr<DroviaApi> drovia = std::make_shared<DroviaApi>();
    std::shared_ptr<RemoteBranding> remoteBranding = std::make_shared<RemoteBranding>();
    std::shared_ptr<MumboApi> MumboAPI;  ///< the only one that may be null
};

}  // namespace kibbo
