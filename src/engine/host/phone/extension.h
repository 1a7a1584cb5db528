#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

/// What a call into a phone's native service may throw.
class ExtensionError : public std::runtime_error {
public:
    explicit ExtensionError(const std::string& message, std::string name = "ExtensionError", int number = 0)
        : std::runtime_error(message), name(std::move(name)), number(number) {}

    std::string name;
    int number;
};

/// Something that a native service has to tell.
template <class Kind>
struct Notice {
    Kind kind;
    std::string name;  ///< what the service itself calls it
    std::string data;
};

/// A phone's native service. Each class derived here is both the interface and the answer of a device that lacks the
/// service: it is unsupported, has nothing ready, and keeps nobody waiting.
template <class NoticeType>
class Extension {
public:
    using Handler = std::function<void(const NoticeType&)>;

    virtual ~Extension() = default;

    /// Replaces the one handler of the service's notices.
    void listen(Handler handler) { handler_ = std::move(handler); }

    /// Called by the implementation, on the game's thread.
    void announce(const NoticeType& notice) const {
        if (const Handler handler = handler_) handler(notice);
    }

private:
    Handler handler_;
};

}  // namespace engine
