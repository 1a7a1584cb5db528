#pragma once

#include "engine/host/host.h"
#include "platform/common/viewport.h"

namespace platform {

/// The browser, and the page that the game is part of.
class BrowserHost final : public engine::Host, private engine::Page {
public:
    BrowserHost(engine::Storage& storage, Size stage, double dotsPerInch);

    /// Runs the offered functions that the page has called. They wait for this, so none cuts into a frame.
    void serveRequests();

    bool pointerIsVisible() const { return pointerIsVisible_; }

    engine::SystemInfo system() const override { return info_; }
    /// A page may not read the system's clipboard without asking, so the game has one of its own.
    std::string clipboard() override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }
    void showPointer(bool visible) override { pointerIsVisible_ = visible; }
    void exit() override;
    engine::Page* page() override { return this; }

private:
    void launch(const std::string& address) override;

    std::string address() const override;
    void call(const std::string& function, std::optional<double> argument) override;
    void offer(const std::string& function, std::function<void()> handler) override;
    bool hasGameList() const override;
    void showGameList() override;

    engine::SystemInfo info_;
    std::string clipboard_;
    bool pointerIsVisible_ = true;
    std::map<std::string, std::function<void()>> offers_;
};

}  // namespace platform
