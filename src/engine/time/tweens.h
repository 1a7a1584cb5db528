#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/easing.h"

namespace engine {

class DisplayObject;

/// Where an object's properties are to go; those left out stay as they are.
struct Tween {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    double seconds = 0;
    double delaySeconds = 0;
    Easing easing = Easing::easeOutExpo;
    std::function<void()> onComplete{};
};

/// The running tweens. They follow the clock, and show their progress on each frame.
class Tweens {
public:
    Tweens();
    ~Tweens();

    /// Takes its properties away from the target's earlier tweens; one that is left with none ends without a word.
    /// It starts from the values that the target has when its delay is over, and dies with the owner or the target.
    void add(const Owner& owner, DisplayObject* target, Tween tween);

    /// Leaves the target where it is, and calls nothing.
    void remove(const DisplayObject* target);

    int count(const DisplayObject* target) const;

    void update(double nowMs);
    void clear();

private:
    struct Running;

    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace engine
