#include "platform/headless/headless_game.h"

#include "game/app/start.h"

namespace platform {
namespace {

/// A density at which 960x540 and 960x640 are phones and 1024x768 is a tablet.
constexpr double DOTS_PER_INCH = 200;

engine::Services withHost(engine::Services services, engine::Host& host) {
    services.host = &host;
    return services;
}

}  // namespace

HeadlessGame::HeadlessGame(const Launch& launch, engine::Services services, engine::Storage& storage)
    : host(storage),
      runtime(withHost(services, host), launch.stageSize().width, launch.stageSize().height, launch.seed) {
    host.info.screenWidth = launch.stageSize().width;
    host.info.screenHeight = launch.stageSize().height;
    host.info.dotsPerInch = DOTS_PER_INCH;
    kibbo::startGame(runtime, launch.build);
}

}  // namespace platform
