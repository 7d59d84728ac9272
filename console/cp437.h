#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The Unicode look-alike of a code-page-437 character, as UTF-8 and as a
// code point; character 0 shows as a blank, as on the PC.
std::string_view Cp437ToUtf8(std::uint8_t character);
char32_t Cp437ToUnicode(std::uint8_t character);

// The code-page-437 character whose look-alike is `codePoint`: a blank is
// character 32, and a control character has none.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t codePoint);

// The code-page-437 characters the screens draw with, as one-character texts
// ready for WriteText.
namespace cp437 {
inline constexpr std::string_view kRightTriangle = "\x10";     // 16
inline constexpr std::string_view kLeftTriangle = "\x11";      // 17
inline constexpr std::string_view kSingleVertical = "\xB3";    // 179
inline constexpr std::string_view kSeparatorRight = "\xB5";    // 181
inline constexpr std::string_view kTopRight = "\xB8";          // 184
inline constexpr std::string_view kBottomRight = "\xBE";       // 190
inline constexpr std::string_view kSeparatorLeft = "\xC6";     // 198
inline constexpr std::string_view kDoubleHorizontal = "\xCD";  // 205
inline constexpr std::string_view kBottomLeft = "\xD4";        // 212
inline constexpr std::string_view kTopLeft = "\xD5";           // 213
inline constexpr std::string_view kFullBlock = "\xDB";         // 219
inline constexpr std::string_view kLowerHalfBlock = "\xDC";    // 220
inline constexpr std::string_view kUpperHalfBlock = "\xDF";    // 223
}  // namespace cp437
