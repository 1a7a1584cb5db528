#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The web page that the game is part of. A call that the page does not know is harmless.
class Page {
public:
    virtual ~Page() = default;

    /// Where the page was loaded from.
    virtual std::string address() const = 0;

    /// Calls a script function of the page; the name may be dotted.
    virtual void call(const std::string& function, std::optional<double> argument = std::nullopt) = 0;

    /// Lets the page's scripts call the game under a name; an empty handler takes the offer back.
    virtual void offer(const std::string& function, std::function<void()> handler) = 0;

    /// Whether the page has handed over its service object (`setHold`), which can show a list of its games.
    virtual bool hasGameList() const = 0;
    virtual void showGameList() = 0;
};

}  // namespace engine
