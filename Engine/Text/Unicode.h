#pragma once

#include <string>
#include <string_view>

namespace Engine::Unicode {

/// A malformed sequence becomes the replacement character.
std::u32string Decode(std::string_view utf8);

/// Does nothing to an empty text.
void RemoveLastCharacter(std::string& utf8);

/// Whether the paragraph's first letter is of a script that runs from right to left.
bool IsRightToLeft(std::u32string_view paragraph);

} // namespace Engine::Unicode
