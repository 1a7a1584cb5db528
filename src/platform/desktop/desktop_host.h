/*
 * Tells the game about the machine and carries out its requests through SDL. The system facts are
 * gathered once, in the constructor, and not refreshed later; cursor calls go straight on to the
 * window's set.
 */
#pragma once

#include "engine/host/host.h"
#include "platform/desktop/window.h"

namespace platform {

/// The desktop around the game, reached through SDL.
class DesktopHost : public engine::Host {
public:
    DesktopHost(engine::Storage& storage, Size stage, Window& window);

    engine::SystemInfo system() const override { return info_; }
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;
    void showPointer(bool visible) override;
    void addCursor(const std::string& name, const engine::Cursor& cursor) override { cursors_.add(name, cursor); }
    void selectCursor(const std::string& name) override { cursors_.select(name); }
    void exit() override;

protected:
    void launch(const std::string& address) override;

private:
    // Part of the window given to the constructor, so that window must outlive the host.
    Cursors& cursors_;
    engine::SystemInfo info_;
};

}  // namespace platform
