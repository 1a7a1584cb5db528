#include "platform/native/fonts.h"

#include <pango/pangocairo.h>

/// Fontconfig keeps its tables to the end, and links them by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace platform {

using namespace engine;

namespace {

/// Every text is shaped at this size and then scaled, so that it takes the same room in any window.
constexpr double SHAPING_SIZE = 64;

// Each letter comes from the first family that has it: Latin, Cyrillic, Arabic, then Chinese, Japanese and Korean.
constexpr const char* LETTERING_FAMILIES = "Comic Neue,Comfortaa,Lemonada,WenQuanYi Micro Hei,DejaVu Sans";
constexpr const char* PLAIN_FAMILIES = "DejaVu Sans,WenQuanYi Micro Hei";

PangoLayout* makeLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    pango_layout_set_single_paragraph_mode(layout, true);
    return layout;
}

}  // namespace

Fonts::~Fonts() {
    if (layout_) g_object_unref(layout_);
}

PangoLayout* Fonts::shape(std::string_view text, const Font& font) {
    if (!layout_) layout_ = makeLayout();
    const bool lettering = font.face == TextFormat::Face::lettering;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family_static(description, lettering ? LETTERING_FAMILIES : PLAIN_FAMILIES);
    pango_font_description_set_weight(description, lettering || font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, SHAPING_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);

    char* valid = g_utf8_make_valid(std::string(text).c_str(), -1);
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
    return layout_;
}

double Fonts::width(std::string_view text, const Font& font) {
    if (text.empty()) return 0;
    int units = 0;
    pango_layout_get_size(shape(text, font), &units, nullptr);
    return pango_units_to_double(units) * font.size / SHAPING_SIZE;
}

void Fonts::addOutlines(cairo_t* context, std::string_view text, const Font& font) {
    if (!(font.size > 0)) return;
    cairo_save(context);
    cairo_scale(context, font.size / SHAPING_SIZE, font.size / SHAPING_SIZE);
    cairo_move_to(context, 0, 0);
    pango_cairo_layout_line_path(context, pango_layout_get_line_readonly(shape(text, font), 0));
    cairo_restore(context);
}

}  // namespace platform
