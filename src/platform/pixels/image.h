#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/painter.h"

namespace platform {

/// Premultiplied pixels, row after row without gaps, and what is known of them. Alpha is the top byte; where red and
/// blue lie, `lanes::pixelOf` says.
class Image {
public:
    /// The cover of two areas together has the bits of both.
    enum class Cover : std::uint8_t { none = 1, fully = 2, partly = 3 };

    /// Transparent.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    engine::PixelRect bounds() const { return {0, 0, width_, height_}; }

    /// A whole vector of lanes may be read from any pixel on, and written back unchanged.
    const std::uint32_t* at(int x, int y) const { return pixels_.get() + std::ptrdiff_t(y) * width_ + x; }

    /// The first pixel, for changing the image.
    std::uint32_t* edit();

    /// Changes with every edit, and is never that of another image.
    std::uint64_t version() const { return version_; }

    /// How opaque an area within the bounds is. When in doubt it says `partly`.
    Cover coverOf(const engine::PixelRect& area) const;

    /// The same, and quicker, for an area that is no larger than a cell.
    Cover coverOfCell(const engine::PixelRect& area) const {
        return coverBetween(coversAlong(area.y), coversAlong(area.bottom() - 1), area.x, area.right() - 1);
    }

    /// For many cells of one row: the covers of the squares that a row of pixels crosses, from the left.
    const std::uint8_t* coversAlong(int y) const {
        survey();
        return &covers_[unsigned(y) / PATCH * patchesAcross()];
    }

    /// The cover from column `left` to `right`, both included, and from the row of `top` to that of `bottom`.
    static Cover coverBetween(const std::uint8_t* top, const std::uint8_t* bottom, int left, int right) {
        const unsigned first = unsigned(left) / PATCH, last = unsigned(right) / PATCH;
        return Cover(top[first] | top[last] | bottom[first] | bottom[last]);
    }

    /// Whether it has never been edited.
    bool isBlank() const { return blank_; }

    /// Keeps the pixels in fewer bytes, as runs of clear, equal and other pixels, and gives the bytes that they take
    /// then. Until `unpack`, nothing may read or change them; what is known of them stays, and so does the version.
    /// Unpacking keeps the packed runs beside the pixels, so that packing again costs nothing, and gives the bytes of
    /// both.
    std::size_t pack();
    std::size_t unpack();

    /// Learns which of its squares are empty or opaque, if it does not know yet. After that, threads may ask at once.
    void survey() const {
        if (covers_.empty()) surveyPatches();
    }

    void clear(const engine::PixelRect& area, engine::Colour colour);

    /// As `Surface::blit`.
    void blit(const Image& source, const engine::Matrix& transform, const engine::PixelRect& area, double alpha,
              engine::Surface::Blend blend);

    /// Replaces an area with the pixels of a source whose corner lies at x, y, and which reaches over all of it.
    void copy(const Image& source, int x, int y, const engine::PixelRect& area);

private:
    /// The cover is known for squares of this many pixels.
    static constexpr int PATCH = engine::Surface::CELL_SIZE;

    unsigned patchesAcross() const { return unsigned(width_ + PATCH - 1) / PATCH; }
    void surveyPatches() const;

    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[]> pixels_;  ///< null while packed
    std::vector<std::uint32_t> packed_;        ///< empty until it is first packed, and after an edit
    std::uint64_t version_ = 0;
    bool blank_;
    mutable std::vector<std::uint8_t> covers_;  ///< of the patches; empty until one is asked for
};

/// Changes the pixels of an image. Made once for many changes, it lets several threads change separate areas at once.
class Canvas {
public:
    explicit Canvas(Image& image) : pixels_(image.edit()), width_(image.width()), height_(image.height()) {}

    engine::PixelRect bounds() const { return {0, 0, width_, height_}; }

    /// As the same operations of `Image`.
    void clear(const engine::PixelRect& area, engine::Colour colour) const;
    void blit(const Image& source, const engine::Matrix& transform, const engine::PixelRect& area, double alpha,
              engine::Surface::Blend blend) const;
    void copy(const Image& source, int x, int y, const engine::PixelRect& area) const;

private:
    std::uint32_t* pixels_;
    int width_;
    int height_;
};

inline void Image::clear(const engine::PixelRect& area, engine::Colour colour) {
    Canvas(*this).clear(area, colour);
}

inline void Image::blit(const Image& source, const engine::Matrix& transform, const engine::PixelRect& area,
                        double alpha, engine::Surface::Blend blend) {
    Canvas(*this).blit(source, transform, area, alpha, blend);
}

inline void Image::copy(const Image& source, int x, int y, const engine::PixelRect& area) {
    Canvas(*this).copy(source, x, y, area);
}

/// Whether a transform does no more than move by whole pixels.
inline bool isWholeMove(const engine::Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && std::abs(m.tx) + std::abs(m.ty) < 1e9 && m.tx == int(m.tx) &&
           m.ty == int(m.ty);
}

}  // namespace platform
