#include <gtest/gtest.h>

#include <string_view>

#include "console/cp437.h"
#include "console/utf8.h"

namespace {

using Status = Utf8Character::Status;

TEST(CodePage, EveryCharacterComesBackFromItsLookAlike) {
  for (int character = 1; character < 256; ++character) {
    const auto byte = static_cast<std::uint8_t>(character);
    const Utf8Character decoded = DecodeUtf8(Cp437ToUtf8(byte));
    ASSERT_EQ(decoded.status, Status::kWhole) << character;
    EXPECT_EQ(decoded.length, Cp437ToUtf8(byte).size()) << character;
    EXPECT_EQ(Cp437ToUnicode(byte), decoded.codePoint) << character;
    EXPECT_EQ(Cp437FromUnicode(decoded.codePoint), byte) << character;
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ') << "character 0 shows as a blank";
  EXPECT_EQ(Cp437FromUnicode(U' '), 32) << "and a blank is character 32";
  for (char32_t control : {U'\0', U'\t', U'\n', U'\x1b', U'\x7f'}) {
    EXPECT_FALSE(Cp437FromUnicode(control)) << static_cast<int>(control);
  }
  EXPECT_FALSE(Cp437FromUnicode(0x20AC)) << "the euro sign";
}

}  // namespace
