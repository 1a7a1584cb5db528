/*
 * Converts attributes to one line of editable text and back. Reading goes through one splitter,
 * which yields a flat list of words without telling names from values; the two `apply` functions
 * then decide by position or by known name. What `write` quotes and escapes, the splitter undoes,
 * so both must agree on the separators.
 */
#include "game/level/editor/property_text.h"

#include <cctype>

#include "game/frame/my_func.h"

namespace kibbo::PropertyText {
namespace {

constexpr std::string_view SEPARATORS = " \n\r=";

bool isSeparator(char c) {
    return SEPARATORS.find(c) != std::string_view::npos;
}

std::string quotedIfNeeded(const std::string& value) {
    // An empty value must be quoted, or the reader would take the next name for the value. A quote
    // further in, as in `a"b`, needs no escape, since only a leading one opens a quoted word.
    if (!value.empty() && value.front() != '"' && value.find_first_of(SEPARATORS) == std::string::npos) return value;
    std::string text = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + '"';
}

bool isXmlName(const std::string& name) {
    // The parameter is an unsigned char because `isalpha` is undefined for negative values.
    const auto starts = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    const auto continues = [&](unsigned char c) { return starts(c) || std::isdigit(c) || c == '-' || c == '.'; };
    return !name.empty() && starts(name.front()) && std::all_of(name.begin(), name.end(), continues);
}

std::string wordAfter(const std::vector<std::string>& words, std::size_t index) {
    return index + 1 < words.size() ? words[index + 1] : "undefined";
}

}  // namespace

std::string write(const ElementRecord& record) {
    std::string text;
    for (const auto& [name, value] : record.attributes) text += name + "=" + quotedIfNeeded(value) + " ";
    return text;
}

// The text `x=5 t="a b"` gives the four words `x`, `5`, `t` and `a b`.
std::vector<std::string> fromTextFieldInArray(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSeparator(text[i])) continue;
        std::string& word = words.emplace_back();
        if (text[i] != '"') {
            for (; i < text.size() && !isSeparator(text[i]); ++i) word += text[i];
            continue;
        }
        // Separators count as text in here, and a missing closing quote lets the word run to the
        // end.
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            word += text[i];
        }
    }
    return words;
}

void applyPairs(std::string_view text, ElementRecord& record) {
    const std::vector<std::string> words = fromTextFieldInArray(text);
    for (std::size_t i = 0; i < words.size(); i += 2) {
        if (isXmlName(words[i])) record.set(words[i], wordAfter(words, i));
    }
}

void applyNamed(std::string_view text, const std::vector<std::string_view>& names, ElementRecord& record) {
    const std::vector<std::string> words = fromTextFieldInArray(text);
    // Unknown words are stepped over singly, so a stray word does not shift the pairs after it, as
    // it would in `applyPairs`.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!MyFunc::hasArrElement(names, words[i])) continue;
        record.set(words[i], wordAfter(words, i));
        ++i;  // a value that happens to be an attribute's name is still a value
    }
}

}  // namespace kibbo::PropertyText
