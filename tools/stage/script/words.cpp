/*
 * Splits a script line into words and hands them out in order through a cursor that moves only
 * when a word is taken. Every complaint ends in fail(), which puts the line's place before the
 * reason.
 */
#include "stage/script/words.h"

#include <cmath>
#include <cstdlib>

#include "stage/script/script.h"

namespace stage {

std::optional<double> numberOf(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so `12px` is refused for its tail. An
    // empty word would pass that test, hence its own check, and `inf` or `1e999` fails the last
    // one.
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Words::Words(std::string_view line, std::string place) : place_(std::move(place)) {
    constexpr std::string_view BLANKS = " \t\r";
    // Only a # at the start of a word opens a comment, so `name#id` stays whole. At the end of the
    // line `start` is npos, which also ends the loop.
    for (std::size_t start = line.find_first_not_of(BLANKS); start < line.size() && line[start] != '#';) {
        std::size_t end = line.find_first_of(BLANKS, start);
        if (line[start] == '"') {
            end = line.find('"', start + 1);
            if (end == std::string_view::npos) fail("the quotes are not closed");
            ++end;
        }
        words_.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(BLANKS, end);
    }
}

std::string Words::take(std::string_view wanted) {
    if (atEnd()) failWanting(wanted);
    return words_[next_++];
}

double Words::takeNumber(std::string_view wanted) {
    const auto number = numberOf(peek());
    if (!number) failWanting(wanted);
    // Moves on only after success, so that the message above can still quote the offending word.
    ++next_;
    return *number;
}

bool Words::accept(std::string_view word) {
    if (atEnd() || words_[next_] != word) return false;
    ++next_;
    return true;
}

void Words::require(std::string_view word) {
    if (!accept(word)) failWanting("'" + std::string(word) + "'");
}

void Words::requireEnd() const {
    if (!atEnd()) failWanting("the end of the line");
}

std::string Words::joined() const {
    std::string line;
    for (const std::string& word : words_) line += (line.empty() ? "" : " ") + word;
    return line;
}

void Words::fail(const std::string& reason) const {
    throw SyntaxError(place_ + ": " + reason);
}

void Words::failWanting(std::string_view wanted) const {
    fail("expected " + std::string(wanted) + (atEnd() ? "" : ", not '" + peek() + "'"));
}

}  // namespace stage
