/*
 * Decodes UTF-8 into code points, deletes from its end and finds a paragraph's direction, all
 * without shared state.
 */
#include "Engine/Text/Unicode.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsWithin(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

} // namespace

std::u32string Unicode::Decode(std::string_view utf8)
{
    std::u32string characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for longer sequences, 1
        // for a stray continuation byte. E2 82 AC has length 3 and builds 0x2, 0x82, 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);

        int read = 1;
        // Stops before a byte that does not continue the sequence, so a cut-off sequence costs one
        // replacement and the next character survives.
        for (; read < length && i < utf8.size() && IsContinuation(utf8[i]); ++read)
            character = character << 6 | (utf8[i++] & 0x3F);

        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += isWhole && character <= LAST_CHARACTER ? character : REPLACEMENT;
    }
    return characters;
}

void Unicode::RemoveLastCharacter(std::string& utf8)
{
    // Removes one code point, not one visible character: a combining accent goes before its
    // letter.
    while (!utf8.empty() && IsContinuation(utf8.back()))
        utf8.pop_back();
    if (!utf8.empty())
        utf8.pop_back();
}

bool Unicode::IsRightToLeft(std::u32string_view paragraph)
{
    for (const char32_t character : paragraph) {
        const bool isHebrewOrArabic = IsWithin(character, 0x590, 0x8FF) || IsWithin(character, 0xFB1D, 0xFDFF) ||
                                      IsWithin(character, 0xFE70, 0xFEFC);
        // This range also contains Hebrew and Arabic, which is harmless because the first flag is
        // what is returned. Digits and spaces decide nothing.
        const bool isOtherLetter = IsWithin(character, 'A', 'Z') || IsWithin(character, 'a', 'z') ||
                                   (IsWithin(character, 0xC0, 0x1FFF) && character != U'×');
        if (isHebrewOrArabic || isOtherLetter)
            return isHebrewOrArabic;
    }
    return false;
}

} // namespace Engine
