/*
 * Collects the double-quoted literals of a C++ source text in one pass from start to end, without
 * a real parser. literalsOf() jumps over comments, includes, raw strings and character literals,
 * and for each string it finds looks backwards for the call it opens and forwards for a plus sign.
 * Each branch leaves the position on the last character it has dealt with, and the loop then steps
 * past it.
 */
#include "stage/check/code_names.h"

#include <algorithm>
#include <cctype>

namespace stage {
namespace {

constexpr const char* BLANKS = " \n";
constexpr std::size_t NONE = std::string::npos;

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The position of the quote that closes the one at `open`.
std::size_t closingQuote(const std::string& source, std::size_t open) {
    std::size_t at = open + 1;
    while (at < source.size() && source[at] != source[open]) at += source[at] == '\\' ? 2 : 1;
    // A backslash skips two characters and may overshoot the end. An unclosed quote thus gives the
    // size of the source.
    return std::min(at, source.size());
}

/// The name before the bracket at `bracket`; of `make<T>(`, the class.
std::string nameBefore(const std::string& source, std::size_t bracket) {
    // For `make<ui::Lamp>(` the end moves before the '>', and reading back stops at the colon,
    // which gives `Lamp`.
    const std::size_t end = bracket > 0 && source[bracket - 1] == '>' ? bracket - 1 : bracket;
    std::size_t start = end;
    while (start > 0 && isNameCharacter(source[start - 1])) --start;
    return source.substr(start, end - start);
}

/// The literal is the first argument, or a branch of a `?:` that is.
std::string calleeBefore(const std::string& source, std::size_t quote) {
    std::size_t at = quote ? source.find_last_not_of(BLANKS, quote - 1) : NONE;
    // After a comma, an operator or a `return` the literal opens no call, so it has no callee.
    if (at == NONE || std::string_view("(?:").find(source[at]) == NONE) return {};
    // Going below 0 wraps the position round to NONE, which ends the loop.
    for (int depth = 0; at != NONE; --at) {
        if (source[at] == ')') ++depth;
        // Only a bracket opened outside any closed pair encloses the literal. From "y" in
        // `play(isOn(a, b) ? "x" : "y")` the walk passes over `isOn(a, b)` at depth 1, its comma
        // included, and gives `play`.
        if (source[at] == '(' && depth-- == 0) return nameBefore(source, at);
        if (depth == 0 && std::string_view(",;{}").find(source[at]) != NONE) break;
    }
    return {};
}

bool isFollowedByPlus(const std::string& source, std::size_t quote) {
    // Closing brackets are passed over, so that `std::string("el_") + tag` counts as a prefix too.
    const std::size_t next = source.find_first_not_of(" \n)", quote + 1);
    return next != NONE && source[next] == '+';
}

}  // namespace

std::vector<Literal> literalsOf(const std::string& source, const std::string& fileName) {
    std::vector<Literal> literals;
    // NONE must stay as it is: one more would wrap to 0 and read the source again from its start.
    for (std::size_t at = 0; at < source.size(); at = at == NONE ? NONE : at + 1) {
        const std::string_view rest = std::string_view(source).substr(at);
        if (rest.starts_with("//") || rest.starts_with("#include")) {
            at = source.find('\n', at);
        } else if (rest.starts_with("/*")) {
            at = source.find("*/", at);
        } else if (rest.starts_with("R\"(")) {
            at = source.find(")\"", at);
            // Moves on to the closing quote, which would otherwise be taken for the start of a
            // string.
            if (at != NONE) ++at;
        } else if (rest[0] == '\'' && !(at > 0 && isNameCharacter(source[at - 1]))) {
            // Without this jump the quote in '"' would open a string. An apostrophe after a digit,
            // as in 1'000, does not come here.
            at = closingQuote(source, at);
        } else if (rest[0] == '"') {
            const std::size_t end = closingQuote(source, at);
            const auto line = std::count(source.begin(), source.begin() + at, '\n') + 1;
            // The text is kept as written, with its escapes undecoded.
            literals.push_back({source.substr(at + 1, end - at - 1), fileName + ":" + std::to_string(line),
                                calleeBefore(source, at), isFollowedByPlus(source, end)});
            at = end;
        }
    }
    return literals;
}

}  // namespace stage
