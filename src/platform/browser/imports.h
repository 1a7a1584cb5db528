#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/display/drawing.h"

// For the name in the declaration of a function that the page supplies, or calls.
#define FROM_PAGE(script, name) __attribute__((import_module(#script), import_name(#name))) name
#define TO_PAGE(name) __attribute__((export_name(#name))) name

/// All that the game asks of the page; each namespace is a script in page/. A text goes out as UTF-8 that ends in a
/// zero. Bytes come back in two steps: a function gives their count, or -1 for none, and `received` collects them.
namespace platform::js {

namespace module {
void FROM_PAGE(module, copyOut)(char* to);
}

inline std::optional<std::string> received(int count) {
    if (count < 0) return std::nullopt;
    std::string bytes(count, '\0');
    module::copyOut(bytes.data());
    return bytes;
}

namespace canvas {
using engine::Colour;
using engine::Matrix;

/// Puts the canvas that the player sees at a place in the window's device pixels. It shows `pixels`, which hold as
/// many as it does, as bytes R, G, B, A, not premultiplied.
void FROM_PAGE(canvas, place)(int x, int y, int width, int height, const std::uint32_t* pixels);
/// Copies an area of those pixels to the canvas.
void FROM_PAGE(canvas, show)(int x, int y, int width, int height);
/// Sets a line of text on a transparent canvas of so many pixels, and gives its pixels in the same manner.
void FROM_PAGE(canvas, setText)(const char* text, bool lettering, bool bold, double size, const Matrix& transform,
                                const Colour& colour, int width, int height, std::uint32_t* to);
double FROM_PAGE(canvas, measure)(const char* text, bool lettering, bool bold);
}  // namespace canvas

namespace speaker {
void FROM_PAGE(speaker, start)(double id, const char* clip, double offset, int loops, double left, double right);
void FROM_PAGE(speaker, setGains)(double id, double left, double right);
void FROM_PAGE(speaker, stop)(double id);
}  // namespace speaker

namespace downloads {
/// None for a file that has not arrived.
int FROM_PAGE(downloads, read)(const char* path);
/// Of all that the menu needs.
double FROM_PAGE(downloads, bytesLoaded)();
double FROM_PAGE(downloads, bytesTotal)();
bool FROM_PAGE(downloads, hasLevelArt)();
}  // namespace downloads

namespace host {
int FROM_PAGE(host, load)(const char* name);
void FROM_PAGE(host, save)(const char* name, const char* text);
void FROM_PAGE(host, setAside)(const char* name);
int FROM_PAGE(host, locale)();
int FROM_PAGE(host, address)();
/// The local date as the number yyyymmdd.
int FROM_PAGE(host, today)();
void FROM_PAGE(host, open)(const char* address);
void FROM_PAGE(host, leave)();
/// NaN stands for no argument.
void FROM_PAGE(host, call)(const char* function, double argument);
void FROM_PAGE(host, offer)(const char* function, bool offered);
/// The name of the next offered function that the page has called.
int FROM_PAGE(host, nextRequest)();
void FROM_PAGE(host, setGameListId)(const char* id);
bool FROM_PAGE(host, hasGameList)();
void FROM_PAGE(host, showGameList)();
}  // namespace host

}  // namespace platform::js
