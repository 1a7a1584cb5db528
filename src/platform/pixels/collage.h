#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/pixels/image.h"
#include "platform/pixels/workers.h"

namespace platform {

/// Puts an image together from layers, cell by cell. It passes over what is transparent or hidden, and over every
/// cell that would show the same as it does already. The layers at the back of a cell that have long held still are
/// merged into a backdrop, so that they cost one copy however many they are.
class Collage {
public:
    /// Large changes are shared out among `workers`.
    explicit Collage(Workers& workers = Workers::shared());
    ~Collage();

    /// As `Surface::Layer`.
    struct Piece {
        const Image* source = nullptr;
        engine::Matrix transform;
        engine::PixelRect area;
        double alpha = 1;
    };

    /// As `Surface::compose`. The areas that it gives hold only the cells that it has painted.
    std::vector<engine::PixelRect> compose(Image& target, std::span<const engine::PixelRect> areas,
                                           engine::Colour background, std::span<const Piece> pieces);

    /// Hashes of the pieces that one cell shows.
    struct Stacks {
        std::uint64_t inTarget = 0;
        std::uint64_t inBackdrop = 0;
    };

private:
    class Band;

    Workers* workers_;
    std::vector<Band> bands_;  ///< one for each row of cells
    std::vector<Stacks> stacks_;
    std::uint64_t version_ = 0;  ///< of the target, for which the stacks hold
    std::optional<Image> backdrop_;
    std::vector<std::pair<std::uint64_t, int>> ages_;  ///< the last pieces, sorted, and how often each has come before
};

}  // namespace platform
