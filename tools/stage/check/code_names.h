#pragma once

#include <string>
#include <vector>

namespace stage {

/// A string literal of the game's code.
struct Literal {
    std::string text;
    /// "file:line".
    std::string place;
    /// The function or the class made of which it may be the first argument, if any.
    std::string callee;
    /// Something is added to its end, so it only begins a name.
    bool isPrefix = false;
};

/// The literals of one source text, comments and includes left out.
std::vector<Literal> literalsOf(const std::string& source, const std::string& fileName);

}  // namespace stage
