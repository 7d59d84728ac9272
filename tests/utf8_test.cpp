#include "console/utf8.h"

#include <gtest/gtest.h>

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

}  // namespace
