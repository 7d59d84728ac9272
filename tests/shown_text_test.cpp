#include "console/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(ShownText, ALongFileNameKeepsItsEnd) {
  const std::string folders = "/home/player/Documents/Games/Zarn Trivia/volumes/by season/";
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {folders + "second.txt", folders + "second.txt"},
      {std::string(160, 'a'), std::string(160, 'a')},
      {"b" + std::string(160, 'a'), "..." + std::string(160, 'a')},
      // The cut falls inside a character, which goes whole.
      {Repeated("\xC3\xA9", 80) + "z", "..." + Repeated("\xC3\xA9", 79) + "z"},
      {std::string(200, 'c') + "\x1b[2J.txt", "..." + std::string(152, 'c') + "?[2J.txt"},
  };
  for (const auto& example : cases) EXPECT_EQ(ShownFileName(example.name), example.shown);
}

}  // namespace
