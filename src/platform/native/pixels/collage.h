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
    /// A piece, and what all of its cells have in common.
    struct Plan {
        const Piece* piece;
        engine::PixelRect area;
        engine::Matrix back;  ///< from the target to the source
        bool aligned;
        std::uint64_t identity;

        Image::Cover resampledCoverOf(const engine::PixelRect& part) const;
    };

    /// One piece that shows in one cell of a row.
    struct Step {
        const Plan* plan;
        int column;
        bool opaque;
    };

    struct Cell {
        bool wanted = false;
        bool bare = false;        ///< no piece has yet been found that hides all that lies behind it
        std::uint64_t stack = 0;  ///< a hash of the pieces that show
    };

    void lookThrough(const Plan& plan, const engine::PixelRect& band);
    void paintSteps(Image& target, const engine::PixelRect& band) const;

    std::vector<Cell> cells_;  ///< of the row in hand
    std::vector<Step> steps_;  ///< of that row, front to back

    std::vector<std::uint64_t> stacks_;  ///< what each cell of the target shows
    std::uint64_t version_ = 0;          ///< of the target, for which that holds
};

}  // namespace platform
