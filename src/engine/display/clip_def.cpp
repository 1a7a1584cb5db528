/*
 * Reads an animated number at a given frame by easing between the keys on either side of it.
 */
#include "engine/display/clip_def.h"

#include <algorithm>

namespace engine {

double Track::at(int frame, double otherwise) const {
    if (keys.empty()) return otherwise;
    const auto next = std::upper_bound(keys.begin(), keys.end(), float(frame),
                                       [](float value, const Key& key) { return value < key.frame; });
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    // The divisor is never zero, even when keys share a frame: `next` lies after the frame,
    // `previous` at or before it.
    const double t = (double(frame) - previous.frame) / (next->frame - previous.frame);
    return previous.value + (next->value - previous.value) * ease(next->easing, t);
}

}  // namespace engine
