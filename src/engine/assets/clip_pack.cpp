/*
 * Decodes one pack into shared clip definitions. A pack holds its drawings first, then its clips,
 * then the class names that point at clips; layers refer to drawings and clips by number through
 * Tables. The helpers all take their values off the same PackReader, so the order of the reads is
 * the file format. Braced lists are relied on for that order, as they evaluate left to right.
 */
#include "engine/assets/clip_pack.h"

#include "engine/assets/pack_reader.h"

namespace engine {
namespace {

constexpr std::string_view MAGIC = "KCP1";
// Path coordinates are stored as whole steps: 300 of them make 1.5 pixels.
constexpr double STEPS_PER_PIXEL = 200;

// The order gives the numbers in the file, and text must stay last because readContent() passes it
// as the upper bound.
enum class ContentKind : std::uint8_t { drawing, symbol, clip, text };

/// What the layers of a pack refer to by number.
struct Tables {
    std::vector<std::shared_ptr<const Drawing>> drawings;
    std::vector<std::shared_ptr<const ClipDef>> clips;
};

Colour readColour(PackReader& in) {
    const auto channel = [&in] { return float(in.byte()) / 255; };
    return {channel(), channel(), channel(), channel()};
}

Point readPoint(PackReader& in) {
    return {in.real(), in.real()};
}

Path readPath(PackReader& in) {
    // How many points follow each verb, indexed by the verb's number.
    constexpr std::array POINTS_OF_VERB{1, 1, 3, 0};
    Path path;
    // Each stored number is the difference from the last point, and the pen carries on from verb
    // to verb: x differences of 200 and then 100 give 1 and 1.5 pixels. Summing in steps, before
    // the division, keeps the rounding to float from piling up.
    std::array<double, 2> pen{};
    path.verbs = in.list([&] {
        const Path::Verb verb = in.option(Path::Verb::close);
        for (int point = 0; point < POINTS_OF_VERB[std::size_t(verb)]; ++point) {
            for (double& steps : pen) {
                steps += in.signedWhole();
                path.coordinates.push_back(float(steps / STEPS_PER_PIXEL));
            }
        }
        return verb;
    });
    return path;
}

Paint readPaint(PackReader& in) {
    // Bit numbers in the flags byte, so their order is part of the format, as in the enums below.
    enum { GRADIENT, RADIAL };
    const Colour colour = readColour(in);
    const auto is = in.flags();
    // A plain colour ends here in the file; reading on would take the bytes of the next value.
    if (!is[GRADIENT]) return {colour, nullptr};
    auto gradient = std::make_shared<Gradient>();
    gradient->radial = is[RADIAL];
    gradient->from = readPoint(in);
    gradient->to = readPoint(in);
    gradient->radius = in.real();
    gradient->transform = {in.real(), in.real(), in.real(), in.real(), in.real(), in.real()};
    gradient->stops = in.list([&] { return Gradient::Stop{in.real(), readColour(in)}; });
    return {colour, gradient};
}

Stroke readStroke(PackReader& in) {
    return {readPaint(in), in.real(), in.option(Stroke::Cap::square), in.option(Stroke::Join::bevel),
            in.list([&] { return in.real(); })};
}

std::shared_ptr<const Drawing> readDrawing(PackReader& in) {
    enum { FILL, STROKE, EVEN_ODD, CLIP, NEW_CLIP };
    // The latest clip path lasts from figure to figure: NEW_CLIP replaces it and CLIP applies it,
    // so figures with the same clip share one Path.
    std::shared_ptr<const Path> clip;
    return std::make_shared<const Drawing>(in.list([&] {
        const auto has = in.flags();
        Figure figure;
        figure.path = readPath(in);
        figure.evenOdd = has[EVEN_ODD];
        if (has[NEW_CLIP]) clip = std::make_shared<const Path>(readPath(in));
        if (has[CLIP]) figure.clip = clip;
        if (has[FILL]) figure.fill = readPaint(in);
        if (has[STROKE]) figure.stroke = readStroke(in);
        return figure;
    }));
}

TextDef readText(PackReader& in) {
    enum { PLAIN, MULTILINE, EDITABLE, HTML };
    TextDef text;
    text.text = in.text();
    const auto is = in.flags();
    text.multiline = is[MULTILINE];
    text.editable = is[EDITABLE];
    text.html = is[HTML];
    text.format.face = is[PLAIN] ? TextFormat::Face::plain : TextFormat::Face::lettering;
    text.format.align = in.option(TextFormat::Align::right);
    text.format.colour = readColour(in);
    text.format.size = in.real();
    text.width = in.real();
    text.height = in.real();
    return text;
}

Layer::Content readContent(PackReader& in, const Tables& tables) {
    switch (in.option(ContentKind::text)) {
        case ContentKind::drawing: return in.oneOf(tables.drawings);
        case ContentKind::symbol: return Layer::Symbol{in.text()};
        case ContentKind::clip: return in.oneOf(tables.clips);
        case ContentKind::text: break;
    }
    return readText(in);
}

Filter readFilter(PackReader& in) {
    Filter filter;
    filter.colour = readColour(in);
    // One stored number serves both directions.
    filter.blurX = filter.blurY = in.real();
    filter.strength = in.real();
    filter.distance = in.real();
    filter.angle = in.real();
    return filter;
}

Layer readLayer(PackReader& in, const Tables& tables) {
    enum { STOPPED, SYNCED, HIDDEN, MASK, DECORATIVE, PIVOT, TINT };
    Layer layer;
    layer.name = in.text();
    layer.content = readContent(in, tables);
    const auto is = in.flags();
    layer.stopped = is[STOPPED];
    layer.synced = is[SYNCED];
    layer.hidden = is[HIDDEN];
    layer.isMask = is[MASK];
    layer.decorative = is[DECORATIVE];
    if (is[PIVOT]) layer.pivot = readPoint(in);
    if (is[TINT]) layer.tint = readColour(in);
    layer.startFrame = in.whole();
    layer.spans = in.list([&] { return FrameSpan{in.whole(), in.whole()}; });
    // One bit for each track says whether its keys follow. The flags have eight bits, so more than
    // eight tracks would need another format.
    const auto hasTrack = in.flags();
    const auto readKey = [&] { return Track::Key{in.real(), in.real(), in.option(Easing::easeOutExpo)}; };
    for (std::size_t channel = 0; channel < layer.tracks.size(); ++channel)
        if (hasTrack[channel]) layer.tracks[channel].keys = in.list(readKey);
    layer.filters = in.list([&] { return readFilter(in); });
    return layer;
}

std::shared_ptr<const ClipDef> readClip(PackReader& in, const Tables& tables) {
    auto clip = std::make_shared<ClipDef>();
    clip->className = in.text();
    clip->isButton = in.flags().any();
    clip->frameCount = in.whole();
    if (clip->frameCount < 1) in.fail("a clip has no frames");
    clip->layers = in.list([&] { return readLayer(in, tables); });
    clip->labels = in.list([&] { return ClipDef::Label{in.text(), in.whole()}; });
    clip->sounds = in.list([&] { return ClipDef::SoundCue{in.text(), in.whole()}; });
    clip->stops = in.list([&] { return in.whole(); });
    return clip;
}

}  // namespace

ClipsByName readClipPack(const std::string& path, std::string_view bytes) {
    PackReader in(path, bytes, MAGIC);
    Tables tables;
    tables.drawings = in.list([&] { return readDrawing(in); });
    // Not list(), because a clip's layers look up other clips while it is read, so the table must
    // already hold the earlier ones. A clip can therefore refer by number only to clips that come
    // before it.
    for (std::size_t left = in.count(); left > 0; --left) tables.clips.push_back(readClip(in, tables));
    ClipsByName classes;
    for (std::size_t left = in.count(); left > 0; --left) {
        const std::string name = in.text();
        // Several names may lead to one shared clip.
        classes[name] = in.oneOf(tables.clips);
    }
    return classes;
}

}  // namespace engine
