/*
 * Turns simple HTML-like markup into runs of text with one style each. `parseMarkup` cuts off the
 * text before each tag, decodes its entities and adds it in the style on top of a stack; opening
 * tags push a changed copy of that style, and closing tags go back to an earlier one.
 */
#include "engine/display/text/markup.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

constexpr auto NONE = std::string_view::npos;

/// The quoted value of a tag's attribute; empty when it has none.
std::string attribute(std::string_view tag, const std::string& name) {
    // In `font size="12"` the name is found at 4, so the quote is at 4 + 4 + 2 = 10. Without a
    // closing quote the value runs to the end of the tag.
    const std::size_t found = tag.find(" " + name + "=");
    const std::size_t quote = found + name.size() + 2;
    if (found == NONE || quote >= tag.size()) return {};
    return decodeEntities(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
}

std::string nameOf(std::string_view tag) {
    std::string name;
    // Skips the slash of a closing tag. The name ends at the first character that is no letter, so
    // "br/" gives "br" and a comment gives an empty name.
    for (const unsigned char letter : tag.substr(tag.starts_with('/'))) {
        if (!std::isalpha(letter)) break;
        name += char(std::tolower(letter));
    }
    return name;
}

TextStyle restyled(TextStyle style, const std::string& name, std::string_view tag) {
    if (name == "b") style.font.bold = true;
    if (name == "u") style.underline = true;
    if (name == "a") style.link = attribute(tag, "href");
    if (name == "font") {
        if (const std::string colour = attribute(tag, "color"); colour.starts_with('#'))
            style.colour = Colour::rgb(std::uint32_t(std::strtoul(colour.c_str() + 1, nullptr, 16)));
        if (const long size = std::strtol(attribute(tag, "size").c_str(), nullptr, 10); size > 0)
            style.font.size = double(size);
    }
    return style;
}

}  // namespace

std::string decodeEntities(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\u00A0"}};
    std::string result;
    while (!text.empty()) {
        // Anything but a known entity is copied byte by byte, which leaves UTF-8 intact. What was
        // decoded is not read again: "&amp;lt;" becomes "&lt;".
        std::pair step{text.substr(0, 1), text.substr(0, 1)};
        for (const auto& entity : ENTITIES)
            if (text.starts_with(entity.first)) step = entity;
        result += step.second;
        text.remove_prefix(step.first.size());
    }
    return result;
}

std::vector<TextSpan> parseMarkup(std::string_view markup, const TextStyle& base) {
    std::vector<TextSpan> spans;
    // The base entry has an empty name, which no closing tag can match, so the stack never runs
    // empty.
    std::vector<std::pair<std::string, TextStyle>> open{{"", base}};
    const auto add = [&](const std::string& text) {
        if (text.empty()) return;
        // Text of equal style joins the last span: "a<i>b</i>c" gives one span, as "i" changes
        // nothing.
        if (spans.empty() || spans.back().style != open.back().second) spans.push_back({"", open.back().second});
        spans.back().text += text;
    };

    for (;;) {
        const std::size_t start = markup.find('<'), end = markup.find('>', start);
        add(decodeEntities(markup.substr(0, end == NONE ? NONE : start)));
        // Also reached by a '<' that is never closed; the rest then counts as text.
        if (end == NONE) return spans;
        const std::string_view tag = markup.substr(start + 1, end - start - 1);
        markup.remove_prefix(end + 1);

        const std::string name = nameOf(tag);
        const bool closes = tag.starts_with('/');
        // Paragraphs are parted, not ended, by a line break: "<p>a</p><p>b</p>" gives "a\nb".
        if (name == "br" || (name == "p" && closes && !markup.empty())) add("\n");
        if (name.empty() || name == "br") continue;
        if (!closes) {
            open.emplace_back(name, restyled(open.back().second, name, tag));
        } else {
            const auto match =
                std::find_if(open.rbegin(), open.rend(), [&](auto& entry) { return entry.first == name; });
            // Closes all that was opened inside as well: in "<b><u>x</b>y" the y is plain. A
            // closing tag without a partner is ignored.
            if (match != open.rend()) open.erase(match.base() - 1, open.end());
        }
    }
}

}  // namespace engine
