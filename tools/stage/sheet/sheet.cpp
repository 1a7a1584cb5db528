/*
 * Adds the `sheet` verb to the command line and, when it is called, films the clips, lays the
 * strips out and writes the page as a PNG. The options are filled in while the command line is
 * parsed, after the verb has been set up.
 */
#include "stage/sheet/sheet.h"

#include <CLI/CLI.hpp>

#include "engine/assets/clip_library.h"
#include "engine/display/renderer.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "platform/native/asset_folder.h"
#include "platform/native/cairo_painter.h"
#include "stage/sheet/page.h"

namespace stage {
namespace {

constexpr engine::Colour PAPER = engine::Colour::rgb(0xF6F3EC);

/// "A-B", or one frame.
engine::FrameSpan parseFrames(const std::string& text) {
    std::istringstream in(text);
    engine::FrameSpan span;
    char dash = '-';
    in >> span.first;
    span.last = span.first;
    // For `5` the first read reaches the end of the text, so `last` stays 5. For `3-8` it stops at
    // the dash, and this line reads the rest.
    if (!in.eof()) in >> dash >> span.last;
    // Text left over is refused, as in `3-8x`, and so is a missing end, as in `3-`.
    if (in.fail() || !in.eof() || dash != '-' || span.first < 1 || span.last < span.first)
        throw std::runtime_error("--frames wants A-B, counted from 1, and not " + text);
    return span;
}

void writeSheet(const SheetOptions& options) {
    platform::AssetFolder assets(platform::AssetFolder::ofThisBuild());
    engine::ClipLibrary clips(assets);
    platform::CairoPainter painter;
    // Must exist before filmStrips() runs, which works through the global runtime(). It is
    // declared after the services it points to, so it is destroyed before them.
    engine::Runtime runtime({.assets = &assets, .clips = &clips, .painter = &painter}, 0, 0, 1);

    const engine::Point size = layOutPage(runtime.stage(), filmStrips(options), options);
    const auto page = painter.makeFrame(int(size.x), int(size.y));
    engine::Renderer(painter, PAPER).render(runtime.stage(), *page, {});
    page->writePng(options.out);
}

}  // namespace

void addSheetVerb(CLI::App& app) {
    // Shared because this function returns before the command line is parsed. The callbacks'
    // copies of the pointer keep alive the fields that the options write to.
    const auto options = std::make_shared<SheetOptions>();
    CLI::App& verb = *app.add_subcommand("sheet", "Show the labels and frames of clips side by side");
    verb.add_option("clip", options->clips, "Class names")->required();
    verb.add_option("--out", options->out, "The PNG file to write")->required();
    verb.add_option("--label", options->label, "Only this label");
    verb.add_option_function<std::string>(
        "--frames", [options](const std::string& text) { options->frames = parseFrames(text); },
        "Only the frames A-B, or A; with --label they count from the label's start");
    verb.add_option("--scale", options->scale, "Pixels for each of the clip's")->check(CLI::Range(0.05, 20.0));
    // The lower bound matters to the layout, which divides by the number of columns.
    verb.add_option("--columns", options->columns, "Pictures in a row")->check(CLI::Range(1, 100));
    verb.add_flag("--shapes", options->shapes, "Show body shapes and areas");
    verb.callback([options] { writeSheet(*options); });
}

}  // namespace stage
