#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Status = Utf8Character::Status;

struct Utf8Case {
  std::string_view name;
  std::string_view bytes;
  Status status;
  char32_t codePoint = 0;
  std::size_t length = 0;
};

TEST(Utf8, DecodesOneStrictlyValidCharacter) {
  const Utf8Case cases[] = {
      {"ASCII", "A!", Status::kWhole, 'A', 1},
      {"two bytes", "\xc3\xa9x", Status::kWhole, 0xE9, 2},
      {"three bytes", "\xe2\x96\x88", Status::kWhole, 0x2588, 3},
      {"four bytes, the last code point", "\xf4\x8f\xbf\xbf", Status::kWhole, 0x10FFFF, 4},
      {"nothing", "", Status::kCutShort},
      {"cut short", "\xe2\x96", Status::kCutShort},
      {"a lone continuation byte", "\x80", Status::kInvalid},
      {"overlong two bytes", "\xc1\xbf", Status::kInvalid},
      {"overlong three bytes", "\xe0\x9f\xbf", Status::kInvalid},
      {"a surrogate", "\xed\xa0\x80", Status::kInvalid},
      {"past U+10FFFF", "\xf4\x90\x80\x80", Status::kInvalid},
      {"a lead byte no character has", "\xff", Status::kInvalid},
      {"a broken character, even cut short", "\xe2(", Status::kInvalid},
  };
  for (const Utf8Case& c : cases) {
    const Utf8Character decoded = DecodeUtf8(c.bytes);
    EXPECT_EQ(decoded.status, c.status) << c.name;
    if (c.status != Status::kWhole) continue;
    EXPECT_EQ(decoded.codePoint, c.codePoint) << c.name;
    EXPECT_EQ(decoded.length, c.length) << c.name;
  }
}

TEST(ShownText, EveryCharacterThatWouldActOnTheTerminalShowsAsAQuestionMark) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "my volume.txt", "my volume.txt"},
      {"letters of other scripts", "Caf\xC3\xA9 \xCF\x80 \xE2\x96\x91 \xF0\x9F\x9A\x80",
       "Caf\xC3\xA9 \xCF\x80 \xE2\x96\x91 \xF0\x9F\x9A\x80"},
      {"an escape sequence", "a\x1b[2Jb", "a?[2Jb"},
      {"a title sequence", "\x1b]0;x\x07", "?]0;x?"},
      {"line ends and tabs", "a\nb\rc\td", "a?b?c?d"},
      {"DEL", "a\x7F", "a?"},
      {"a C1 control as UTF-8", "\xC2\x9B[m", "?[m"},
      {"a lone C1 byte", "\x9B[m", "?[m"},
      {"bytes that begin no character", "\xFF\xC0\xAF \xED\xA0\x80", "??? ???"},
      {"a cut-off character", "ab\xE2\x82", "ab??"},
      {"a right-to-left override", "txt.\u202Eexe", "txt.?exe"},
      {"zero-width characters", "a\u200B\u200D\uFEFFb", "a???b"},
      {"the line and paragraph separators", "a\u2028\u2029", "a??"},
      {"bidirectional isolates", "\u2066x\u2069", "?x?"},
      {"a soft hyphen", "co\u00ADop", "co?op"},
      {"tag characters", "a\xF3\xA0\x80\x81\xF3\xA0\x81\xBF", "a??"},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(ShownText(example.text), example.shown) << example.what;
  }
}

TEST(ShownText, ALongTextIsCutAfterItsLastWholeCharacterWithinTheLimit) {
  const struct {
    std::string text;
    std::size_t maxBytes;
    std::string shown;
  } cases[] = {
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcdef..."},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 5, "\xC3\xA9\xC3\xA9..."},
      {"\x1b\x1b\x1b", 2, "??..."},
      {"", 0, ""},
      {std::string(1 << 20, '7'), 30, std::string(30, '7') + "..."},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(ShownText(example.text, example.maxBytes), example.shown)
        << example.text.substr(0, 40) << " in " << example.maxBytes;
  }
}

}  // namespace
