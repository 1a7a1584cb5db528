#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// The number that the whole word spells, if it does.
std::optional<double> numberOf(const std::string& word);

/// What a table of (word, meaning) pairs says for a word.
template <class Table>
auto lookUp(const Table& table, std::string_view word) -> std::optional<decltype(table[0].second)> {
    for (const auto& row : table) {
        if (row.first == word) return row.second;
    }
    return std::nullopt;
}

/// One line of a script, read from left to right. Whatever is not as expected throws `SyntaxError`.
class Words {
public:
    /// Blanks part the words, except between double quotes; a word that begins with # starts the comment.
    Words(std::string_view line, std::string place);

    bool atEnd() const { return next_ == words_.size(); }

    /// The word that comes next, with its quotes; empty at the end.
    std::string peek() const { return atEnd() ? "" : words_[next_]; }

    /// `wanted` says what the word should be, for the message when there is none.
    std::string take(std::string_view wanted);
    double takeNumber(std::string_view wanted);

    /// Takes the next word if it is this one.
    bool accept(std::string_view word);
    void require(std::string_view word);
    void requireEnd() const;

    /// The words with single blanks between them.
    std::string joined() const;

    [[noreturn]] void fail(const std::string& reason) const;
    [[noreturn]] void failWanting(std::string_view wanted) const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::string place_;
};

}  // namespace stage
