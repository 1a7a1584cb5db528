#pragma once

#include <span>
#include <vector>

#include "platform/native/pixels/image.h"

namespace platform {

/// Puts an image together from layers, cell by cell. It passes over what is transparent or hidden, and over every
/// cell that would show the same as it does already.
class Collage {
public:
    /// As `Surface::Layer`.
    struct Piece {
        const Image* source = nullptr;
        engine::Matrix transform;
        engine::PixelRect area;
        double alpha = 1;
    };

    /// As `Surface::compose`.
    void compose(Image& target, std::span<const engine::PixelRect> areas, engine::Colour background,
                 std::span<const Piece> pieces);

private:
    std::vector<std::uint64_t> stacks_;  ///< what each cell of the target shows
    std::uint64_t version_ = 0;          ///< of the target, for which that holds
};

}  // namespace platform
