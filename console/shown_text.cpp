#include "console/shown_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "console/utf8.h"

bool IsHiddenCharacter(char32_t codePoint) {
  // The controls, then Unicode's format characters (general category Cf)
  // and the two separators (Zl, Zp), as first and last of each run.
  static constexpr std::array<std::pair<char32_t, char32_t>, 22> kHidden = {{
      {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
      {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
      {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
      {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
      {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0001, 0xE007F},
  }};
  return std::any_of(kHidden.begin(), kHidden.end(), [codePoint](const auto& run) {
    return codePoint >= run.first && codePoint <= run.second;
  });
}

std::string ShownText(std::string_view text, std::size_t maxBytes) {
  std::string shown;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t next = position;
    const std::optional<char32_t> codePoint = DecodeUtf8(text, next);
    if (!codePoint) next = position + 1;
    if (next > maxBytes) return shown + "...";
    if (codePoint && !IsHiddenCharacter(*codePoint)) {
      shown += text.substr(position, next - position);
    } else {
      shown += '?';
    }
    position = next;
  }
  return shown;
}

std::string ShownArgument(std::string_view text) {
  constexpr std::size_t kShownArgumentBytes = 60;
  return ShownText(text, kShownArgumentBytes);
}

std::string ShownFileName(std::string_view name) {
  constexpr std::size_t kShownFileNameBytes = 160;
  if (name.size() <= kShownFileNameBytes) return ShownText(name);
  // A character's end bytes, at most three, go with it.
  std::size_t start = name.size() - kShownFileNameBytes;
  for (int i = 0; i < 3 && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80; ++i) ++start;
  return "..." + ShownText(name.substr(start));
}
