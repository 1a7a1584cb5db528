/*
 * Turns a line of text into an element record, or into a message about the first fault found.
 * parse cuts the line at its bars, takes the first piece as the tag and checks each later one as a
 * quoted attribute before storing it. The pieces are views into the caller's text; the record gets
 * its own strings.
 */
#include "game/mechanisms/generators/generator_spec.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/display/text/markup.h"

namespace kibbo {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Text of nothing but blanks gives an empty view.
    return first == NOWHERE ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    // Quotes are not looked at, so a bar always parts two pieces, and a value cannot hold a plain
    // one.
    for (std::size_t bar; (bar = text.find('|')) != NOWHERE; text.remove_prefix(bar + 1))
        pieces.push_back(trimmed(text.substr(0, bar)));
    // Runs even for empty text, so there is always a first piece for parse to read.
    pieces.push_back(trimmed(text));
    return pieces;
}

bool isName(std::string_view text) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char may have.
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_') &&
           std::all_of(text.begin(), text.end(), isNameCharacter);
}

/// Opens with a quote that comes again at its very end, and nowhere before.
bool isQuoted(std::string_view text) {
    // A lone quote fails, as the search from 1 finds nothing. What passes has at least two
    // characters, which parse relies on when it strips the quotes.
    return (text.starts_with('\'') || text.starts_with('"')) && text.find(text[0], 1) == text.size() - 1;
}

GeneratorSpec malformed(std::string_view piece, std::string_view why) {
    return {std::nullopt, "\"" + std::string(piece) + "\" " + std::string(why)};
}

}  // namespace

GeneratorSpec GeneratorSpec::parse(std::string_view text) {
    const std::vector<std::string_view> pieces = piecesOf(text);
    if (!isName(pieces[0])) return malformed(pieces[0], "is no tag");

    ElementRecord record{std::string(pieces[0]), {}};
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        // Doubled or trailing bars do no harm.
        if (piece->empty()) continue;
        const std::size_t equals = piece->find('=');
        // Without an equals sign the name is the whole piece and the value is empty, which
        // isQuoted turns down.
        const std::string_view name = trimmed(piece->substr(0, equals));
        const std::string_view value = equals == NOWHERE ? "" : trimmed(piece->substr(equals + 1));
        if (!isName(name) || !isQuoted(value)) return malformed(*piece, "is not of the form name='value'");
        if (record.find(name)) return malformed(name, "is given twice");
        record.set(name, engine::decodeEntities(value.substr(1, value.size() - 2)));
    }
    return {std::move(record), {}};
}

}  // namespace kibbo
