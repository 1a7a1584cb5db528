#pragma once

#include "platform/pixels/scan_converter.h"

namespace platform {

/// Paints figures on images. It keeps its working memory from one to the next.
class Brush {
public:
    /// As `Surface::fill`.
    void paint(Image& target, std::span<const engine::Figure* const> figures, const engine::Matrix& transform,
               const engine::ColourTransform& colours, bool smooth);

private:
    struct Manner {
        const engine::Matrix& transform;
        const engine::ColourTransform& colours;
        bool smooth;
        double tolerance;  ///< of curves, in the drawing's units
    };

    void paintUnclipped(Image& target, const engine::Figure& figure, const Manner& manner);

    ScanConverter converter_;
    Outline path_;
    Outline dashes_;
    Outline edge_;
};

}  // namespace platform
