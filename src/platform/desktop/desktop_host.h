#pragma once

#include "engine/host/host.h"
#include "platform/common/viewport.h"

namespace platform {

/// The desktop around the game, reached through SDL.
class DesktopHost : public engine::Host {
public:
    DesktopHost(engine::Storage& storage, Size stage, double dotsPerInch);

    engine::SystemInfo system() const override { return info_; }
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;
    void showPointer(bool visible) override;
    void exit() override;

protected:
    void launch(const std::string& address) override;

private:
    engine::SystemInfo info_;
};

}  // namespace platform
