#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class Container;
class MovieClip;
}  // namespace engine

namespace kibbo {

class BaseBtn;

/// A pointer of the game's own: a library clip whose labelled frames are its views ("usual", "timer" and so on). They
/// become system cursors where the runtime has those; elsewhere the clip follows the pointer.
class CustomPointer {
public:
    struct CursorOptions {
        double s = 1;  ///< scale
        double x = 0;  ///< the hot spot, in the clip
        double y = 0;
        bool all = false;  ///< also a cursor for each frame of the view's `in_mc`
    };

    virtual ~CustomPointer() = default;

    /// `options` are by label, with "_default" for the rest. The application must be on the stage.
    void useNativeMouse(const std::string& clipClass, double scale, const std::map<std::string, CursorOptions>& options,
                        const std::string& usualState);

    /// Shows the drawn pointer in place of the system's, or the other way round.
    void useSpecialMouseClip(bool on);

    /// `frame` chooses a frame of the view's `in_mc`.
    void setMouseView(const std::string& view, std::optional<int> frame = std::nullopt);
    const std::string& curMouseView() const { return view_; }

    /// While on, the pointer is an hourglass, the button is inactive and the application takes no pointer input.
    void showWaitMouse(bool on = true, BaseBtn* button = nullptr);

    double playerVersion = 0;
    bool isNativeMouse = false;

protected:
    explicit CustomPointer(engine::Container& application) : application_(application) {}

    /// Makes a system cursor of the view that the clip shows now.
    virtual void addAnimCursor(const std::string& label, engine::MovieClip& clip, double scale, CursorOptions options);

private:
    engine::Container& application_;
    engine::Ref<engine::MovieClip> clip_;
    std::string view_;
};

}  // namespace kibbo
