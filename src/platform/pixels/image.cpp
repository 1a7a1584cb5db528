#include "platform/pixels/image.h"

#include "platform/pixels/lanes.h"

namespace platform {

using namespace engine;
using namespace lanes;

namespace {

/// An area of an image that is being changed.
struct Window {
    std::uint32_t* corner;
    std::ptrdiff_t stride;
    PixelRect area;
    int room;  ///< pixels from the left of the area to the end of the image's row

    /// Reads the lanes at `x` of a row, of which the first `count` are wanted. Whole vectors are quicker, but one that
    /// reached over the end of a row would read the start of the next, which another thread may be painting.
    [[gnu::always_inline]] Pixels get(const std::uint32_t* from, int x, int count) const {
        if (room - x >= COUNT) return load(from);
        Pixels pixels{};
        std::memcpy(&pixels, from, std::size_t(std::min(count, COUNT)) * sizeof *from);
        return pixels;
    }

    /// Writes them back, of which the first `count` have changed.
    [[gnu::always_inline]] void put(std::uint32_t* to, int x, Pixels pixels, int count) const {
        if (room - x >= COUNT)
            store(to, pixels);
        else
            std::memcpy(to, &pixels, std::size_t(std::min(count, COUNT)) * sizeof *to);
    }
};

Window windowOn(std::uint32_t* pixels, int width, const PixelRect& area) {
    return {pixels + std::ptrdiff_t(area.y) * width + area.x, width, area, width - area.x};
}

/// Changes the first `count` pixels at `x` in a row, eight at most.
[[gnu::always_inline]] inline void combine(const Window& window, std::uint32_t* row, int x, Pixels source,
                                           std::uint32_t opacity, Surface::Blend blend) {
    const int count = window.area.width - x;
    std::uint32_t* to = row + x;
    if (blend == Surface::Blend::over && !anyBits(source)) return;
    if (opacity != 255) source = scaled(source, Pixels{} + opacity);
    if (blend == Surface::Blend::over)
        window.put(to, x, over(count < COUNT ? source & first(count) : source, window.get(to, x, count)), count);
    else
        window.put(to, x, scaled(window.get(to, x, count), (source | ~first(count)) >> 24), count);
}

/// Whole vectors are laid over in a loop of their own, without minding the end of the row. What is transparent is
/// passed over, and what is opaque replaces what lies below, which gives the same pixels as blending them.
KIBBO_WIDE void blitRows(Window to, const std::uint32_t* from, int stride, std::uint32_t opacity,
                         Surface::Blend blend) {
    const int whole = blend == Surface::Blend::over ? to.area.width / COUNT * COUNT : 0;
    const Pixels factor = Pixels{} + opacity;
    for (int y = 0; y < to.area.height; ++y, to.corner += to.stride, from += stride) {
        for (int x = 0; x < whole; x += COUNT) {
            Pixels top = load(from + x);
            if (!anyBits(top)) continue;
            if (opacity != 255) top = scaled(top, factor);
            store(to.corner + x, opacity == 255 && allOpaque(top) ? top : over(top, load(to.corner + x)));
        }
        for (int x = whole; x < to.area.width; x += COUNT) combine(to, to.corner, x, load(from + x), opacity, blend);
    }
}

/// The rest of a row is copied pixel by pixel: the source may be the backdrop, whose next row another thread paints.
KIBBO_WIDE void copyRows(Window to, const std::uint32_t* from, int stride) {
    const int whole = to.area.width / COUNT * COUNT, rest = to.area.width - whole;
    for (int y = 0; y < to.area.height; ++y, to.corner += to.stride, from += stride) {
        for (int x = 0; x < whole; x += COUNT) store(to.corner + x, load(from + x));
        if (rest > 0) std::memcpy(to.corner + whole, from + whole, std::size_t(rest) * sizeof *from);
    }
}

/// Interpolates between the four nearest pixels of the source; `back` leads from the target to it.
KIBBO_WIDE void resampleRows(Window to, const Image& source, const Matrix& back, std::uint32_t opacity,
                             Surface::Blend blend) {
    const std::uint32_t* from = source.at(0, 0);
    const float lastX = float(source.width() - 1), lastY = float(source.height() - 1);
    for (int y = to.area.y; y < to.area.bottom(); ++y, to.corner += to.stride) {
        const Point start = back.apply(Point{0, y + 0.5}) - Point{0.5, 0.5};
        for (int x = 0; x < to.area.width; x += COUNT) {
            const Floats column = CENTRES + float(to.area.x + x);
            const Ints u = __builtin_convertvector(clamped(column * float(back.a) + float(start.x), lastX) * 256, Ints);
            const Ints v = __builtin_convertvector(clamped(column * float(back.b) + float(start.y), lastY) * 256, Ints);
            const Ints upper = (v >> 8) * source.width() + (u >> 8);
            const Ints lower = ((v + 255) >> 8) * source.width() + (u >> 8);
            const Pixels across = Pixels(u & 255);
            const Pixels pixels = mixed(mixed(gather(from, upper), gather(from + 1, upper), across),
                                        mixed(gather(from, lower), gather(from + 1, lower), across), Pixels(v & 255));
            combine(to, to.corner, x, pixels, opacity, blend);
        }
    }
}

KIBBO_WIDE Image::Cover coverOfPatch(const std::uint32_t* corner, int stride, int width, int height) {
    Pixels any{}, all = ~any;
    for (int x = 0; x < width; x += COUNT) {
        const Pixels inside = first(width - x);
        for (int y = 0; y < height; ++y) {
            const Pixels pixels = load(corner + std::ptrdiff_t(y) * stride + x);
            any |= pixels & inside;
            all &= pixels | ~inside;
        }
    }
    std::uint32_t anyLane = 0, allLanes = ~anyLane;
    for (int lane = 0; lane < COUNT; ++lane) {
        anyLane |= any[lane];
        allLanes &= all[lane];
    }
    return anyLane == 0 ? Image::Cover::none : allLanes >> 24 == 255 ? Image::Cover::fully : Image::Cover::partly;
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(std::make_unique<std::uint32_t[]>(std::size_t(width) * height + COUNT)) {
    edit();
    blank_ = true;
}

namespace {

/// A packed image is a series of runs, each a word of its kind and length in pixels, followed by the pixels of the run:
/// one for a run of the same pixel, and none for a clear one. It is made of whole vectors of lanes, each clear, the
/// same or mixed, which is quick and gives up little.
constexpr std::uint32_t CLEAR = 0, SAME = 1u << 30, OTHERS = 2u << 30, LENGTH = (1u << 30) - 1;

/// Gives the number of words written, at most 9/8 of the pixels and one more word for each of the last few.
KIBBO_WIDE std::size_t packRuns(const std::uint32_t* pixels, std::size_t count, std::uint32_t* runs) {
    std::uint32_t* const start = runs;
    std::uint32_t* word = nullptr;  // of the run that is open
    std::uint32_t same = 0;
    const auto extend = [&](std::uint32_t kind, std::uint32_t pixel, std::uint32_t length) {
        if (!word || (*word & ~LENGTH) != kind || (kind == SAME && same != pixel) ||
            (*word & LENGTH) + length > LENGTH) {
            word = runs++;
            *word = kind;
            same = pixel;
            if (kind == SAME) *runs++ = pixel;
        }
        *word += length;
    };
    const std::size_t whole = count / COUNT * COUNT;
    for (std::size_t at = 0; at < whole; at += COUNT) {
        const Pixels block = load(pixels + at);
        if (!anyBits(block)) {
            extend(CLEAR, 0, COUNT);
        } else if (!anyBits(block ^ (Pixels{} + pixels[at]))) {
            extend(SAME, pixels[at], COUNT);
        } else {
            extend(OTHERS, 0, COUNT);
            store(runs, block);
            runs += COUNT;
        }
    }
    for (std::size_t at = whole; at < count; ++at) {
        extend(OTHERS, 0, 1);
        *runs++ = pixels[at];
    }
    return std::size_t(runs - start);
}

}  // namespace

std::size_t Image::pack() {
    const std::size_t count = std::size_t(width_) * height_;
    if (!pixels_) return packed_.size() * sizeof packed_[0];
    if (packed_.empty()) {
        thread_local std::vector<std::uint32_t> runs;
        runs.resize(std::max(runs.size(), count / COUNT * (COUNT + 1) + 2 * COUNT));
        const std::size_t words = packRuns(pixels_.get(), count, runs.data());
        // Packing saves little where most pixels differ from their neighbours.
        if (words > count * 3 / 4) return count * sizeof packed_[0];
        packed_.assign(runs.begin(), runs.begin() + std::ptrdiff_t(words));
    }
    pixels_.reset();
    return packed_.size() * sizeof packed_[0];
}

std::size_t Image::unpack() {
    const std::size_t count = std::size_t(width_) * height_;
    if (!pixels_) {
        pixels_.reset(new std::uint32_t[count + COUNT]);
        std::uint32_t* to = pixels_.get();
        std::fill_n(to + count, COUNT, 0);
        for (auto run = packed_.begin(); run != packed_.end();) {
            const std::uint32_t kind = *run & ~LENGTH, length = *run++ & LENGTH;
            if (kind == CLEAR) {
                std::fill_n(to, length, 0);
            } else if (kind == SAME) {
                std::fill_n(to, length, *run++);
            } else {
                std::copy_n(run, length, to);
                run += length;
            }
            to += length;
        }
    }
    return (count + packed_.size()) * sizeof packed_[0];
}

std::uint32_t* Image::edit() {
    static std::uint64_t lastVersion = 0;
    version_ = ++lastVersion;
    blank_ = false;
    covers_.clear();
    packed_.clear();
    return pixels_.get();
}

void Image::surveyPatches() const {
    covers_.reserve(std::size_t(patchesAcross()) * (height_ / PATCH + 1));
    for (int y = 0; y < height_; y += PATCH)
        for (int x = 0; x < width_; x += PATCH)
            covers_.push_back(std::uint8_t(
                coverOfPatch(at(x, y), width_, std::min(PATCH, width_ - x), std::min(PATCH, height_ - y))));
}

Image::Cover Image::coverOf(const PixelRect& area) const {
    std::uint8_t bits = 0;
    for (int y = area.y; y < area.bottom(); y += PATCH)
        for (int x = area.x; x < area.right(); x += PATCH)
            bits |= std::uint8_t(coverOfCell(area.intersection({x, y, PATCH, PATCH})));
    return Cover(bits);
}

void Canvas::clear(const PixelRect& area, Colour colour) const {
    const Window to = windowOn(pixels_, width_, area.intersection(bounds()));
    const std::uint32_t pixel = pixelOf(colour);
    for (int y = 0; y < to.area.height; ++y) std::fill_n(to.corner + y * to.stride, to.area.width, pixel);
}

void Canvas::blit(const Image& source, const Matrix& transform, const PixelRect& area, double alpha,
                  Surface::Blend blend) const {
    const auto opacity = std::uint32_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    const PixelRect wanted = area.intersection(bounds());
    if (isWholeMove(transform)) {
        const int x = int(transform.tx), y = int(transform.ty);
        const PixelRect shared = wanted.intersection(source.bounds().moved(x, y));
        if (shared.empty()) return;
        blitRows(windowOn(pixels_, width_, shared), source.at(shared.x - x, shared.y - y), source.width(), opacity,
                 blend);
    } else if (const std::optional<Matrix> back = transform.inverted()) {
        resampleRows(windowOn(pixels_, width_, wanted), source, *back, opacity, blend);
    }
}

void Canvas::copy(const Image& source, int x, int y, const PixelRect& area) const {
    copyRows(windowOn(pixels_, width_, area), source.at(area.x - x, area.y - y), source.width());
}

}  // namespace platform
