#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/host/page.h"
#include "engine/host/store.h"

namespace engine {

class BitmapData;

/// What the game may know of the device that it runs on.
struct SystemInfo {
    /// The runtime's maker, then the operating system or kind of platform.
    std::string manufacturer = "Kibbo Desktop";
    /// The operating system or kind of platform alone.
    std::string os = "Desktop";
    /// A platform word, a blank, then major, minor and build numbers. From 10,2 on the host has cursors.
    std::string version = "DESKTOP 1,0,0";
    /// A two-letter code in lower case; Chinese is "zh-CN" or "zh-TW".
    std::string language = "en";
    /// The screen that a phone build fills, in stage pixels.
    int screenWidth = 650;
    int screenHeight = 500;
    /// Stage pixels in an inch.
    double dotsPerInch = 96;
};

/// A look for the system's pointer, in pixels of the screen.
struct Cursor {
    std::shared_ptr<const BitmapData> picture;
    Point hotSpot;  ///< the place in the picture that points
};

/// The code of `SystemInfo::language` for a locale name such as "pt_BR.UTF-8" or "zh-Hant"; "en" when it names none.
std::string languageOfLocale(std::string_view locale);

/// Whether an address may be handed to the system: a web page, a mail address or a page of an app store.
bool isSafeLink(std::string_view address);

/// The world outside the game. Each platform derives its own.
class Host {
public:
    /// The storage outlives the host.
    explicit Host(Storage& storage) : storage_(storage) {}
    virtual ~Host() = default;

    /// Opens the store at the first call, empty when there is none; it lives as long as the host.
    Store& store(const std::string& name);

    /// Opens the address in a browser or a store. One that is empty or not safe opens nothing.
    void openLink(const std::string& address);

    virtual SystemInfo system() const = 0;

    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;

    /// Shows or hides the system's pointer over the game.
    virtual void showPointer(bool visible) = 0;

    /// For a host that has cursors. Selecting a name that was never added brings back the system's own pointer.
    virtual void addCursor(const std::string& /*name*/, const Cursor&) {}
    virtual void selectCursor(const std::string& /*name*/) {}

    /// Ends the application once the current event has been handled.
    virtual void exit() = 0;

    /// Null when the game is not part of a web page, or the page offers no scripting.
    virtual Page* page() { return nullptr; }

protected:
    /// Hands a safe address to the system.
    virtual void launch(const std::string& address) = 0;

private:
    Storage& storage_;
    std::map<std::string, Store> stores_;
};

}  // namespace engine
