#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/element_record.h"

/// The editor's text form of attributes: `name=value name=value `. A value that is empty or holds a blank or "=" stands
/// in double quotes, with a backslash before any quote or backslash of its own.
namespace kibbo::PropertyText {

std::string write(const ElementRecord& record);

/// Cuts the text at blanks, line ends and "=".
std::vector<std::string> fromTextFieldInArray(std::string_view text);

/// Reads the text in pairs and sets each. A name without a value gets "undefined"; one that XML forbids is dropped.
void applyPairs(std::string_view text, ElementRecord& record);

/// Wherever one of the names stands in the text, sets it to the word that follows.
void applyNamed(std::string_view text, const std::vector<std::string_view>& names, ElementRecord& record);

}  // namespace kibbo::PropertyText
