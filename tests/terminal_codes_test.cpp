#include "platform/terminal/terminal_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"

namespace {

using Kind = TerminalInput::Kind;

TerminalInput Char(std::uint8_t character) {
  return {Kind::kKey, {true, character}};
}
TerminalInput Code(std::uint8_t code) {
  return {Kind::kKey, {false, code}};
}

std::vector<TerminalInput> Decode(std::string_view bytes, bool restMayFollow = false,
                                  bool utf8 = true) {
  std::vector<TerminalInput> inputs;
  EXPECT_EQ(DecodeTerminalInput(bytes, utf8, restMayFollow, inputs), bytes.size()) << bytes;
  return inputs;
}

struct KeyCase {
  const char* what;
  std::string bytes;
  std::vector<TerminalInput> inputs;
};

// The sequences of xterm, tmux and screen, the Linux console, vt100/vt220
// and rxvt, each to the PC key code the keyboard gave for that key.
TEST(TerminalKeys, SequencesBecomePcKeyCodes) {
  const KeyCase cases[] = {
      {"up (normal mode)", "\x1b[A", {Code(72)}},
      {"down (application mode)", "\x1bOB", {Code(80)}},
      {"right, left", "\x1b[C\x1b[D", {Code(77), Code(75)}},
      {"home and end, xterm", "\x1b[H\x1b[F", {Code(71), Code(79)}},
      {"home and end, vt220", "\x1b[1~\x1b[4~", {Code(71), Code(79)}},
      {"home and end, rxvt", "\x1b[7~\x1b[8~", {Code(71), Code(79)}},
      {"insert, delete", "\x1b[2~\x1b[3~", {Code(82), Code(83)}},
      {"page up, page down", "\x1b[5~\x1b[6~", {Code(73), Code(81)}},
      {"F1 to F4, xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Code(59), Code(60), Code(61), Code(62)}},
      {"F1, F5, old xterm", "\x1b[11~\x1b[15~", {Code(59), Code(63)}},
      {"F6, F10, F11, F12",
       "\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
       {Code(64), Code(68), Code(133), Code(134)}},
      {"F1, F5, Linux console", "\x1b[[A\x1b[[E", {Code(59), Code(63)}},
      {"Ctrl-left, Alt-up, Shift-F1",
       "\x1b[1;5D\x1b[1;3A\x1b[1;2P",
       {Code(115), Code(152), Code(84)}},
      {"Ctrl-F5, Alt-F12, Ctrl-Delete",
       "\x1b[15;5~\x1b[24;3~\x1b[3;5~",
       {Code(98), Code(140), Code(147)}},
      {"Alt before a sequence, rxvt", "\x1b\x1b[A", {Code(152)}},
      {"Ctrl-right, rxvt", "\x1bOc", {Code(116)}},
      {"Shift-Tab", "\x1b[Z", {Code(15)}},
      {"keypad Enter and digits, application mode",
       "\x1bOM\x1bOq\x1bOy",
       {Char(13), Char('1'), Char('9')}},
      {"Alt-letters, any case", "\x1bq\x1bQ\x1bz", {Code(16), Code(16), Code(44)}},
      {"Alt-digits",
       "\x1b"
       "1\x1b"
       "9\x1b"
       "0",
       {Code(120), Code(128), Code(129)}},
      {"Alt with punctuation and Shift",
       "\x1b-\x1b=\x1b!\x1b/",
       {Code(130), Code(131), Code(120), Code(53)}},
      {"Alt-Backspace, Alt-Enter, Alt-Tab",
       "\x1b\x7f\x1b\r\x1b\t",
       {Code(14), Code(28), Code(165)}},
      {"Ctrl-@", std::string(1, '\0'), {Code(3)}},
  };
  for (const KeyCase& keyCase : cases) {
    EXPECT_EQ(Decode(keyCase.bytes), keyCase.inputs) << keyCase.what;
  }
}

TEST(TerminalKeys, PlainBytesAreOneCharacterEachAndControlKeysAreActions) {
  EXPECT_EQ(Decode("1q \r"), (std::vector{Char('1'), Char('q'), Char(' '), Char(13)}));
  EXPECT_EQ(Decode("\x7f\n\t"), (std::vector{Char(8), Char(13), Char(9)}));
  EXPECT_EQ(Decode("a\x03"
                   "b"),
            (std::vector{Char('a'), TerminalInput{Kind::kBreak, {}}, Char('b')}));
  EXPECT_EQ(Decode("\x1a"), (std::vector{TerminalInput{Kind::kSuspend, {}}}));
}

TEST(TerminalKeys, EscWaitsForItsRestOnlyWhileMoreMayCome) {
  std::vector<TerminalInput> inputs;
  EXPECT_EQ(DecodeTerminalInput("x\x1b", true, true, inputs), 1u);
  EXPECT_EQ(inputs, std::vector{Char('x')});
  EXPECT_EQ(Decode("\x1b"), std::vector{Char(27)});
  inputs.clear();
  EXPECT_EQ(DecodeTerminalInput("\x1b[1;", true, true, inputs), 0u);
  EXPECT_TRUE(inputs.empty());
  EXPECT_TRUE(Decode("\x1b[1;").empty()) << "a cut sequence forms no key";
  EXPECT_EQ(Decode("\x1b["), std::vector{Code(26)}) << "Alt-[ after all";
  EXPECT_EQ(Decode("\x1b\x1b"), (std::vector{Char(27), Char(27)}));
  EXPECT_EQ(Decode("\x1b\x03"), (std::vector{Char(27), TerminalInput{Kind::kBreak, {}}}))
      << "Ctrl-C after Esc still breaks";
}

TEST(TerminalKeys, BytesThatFormNoKeyAreDropped) {
  EXPECT_TRUE(Decode("\x1b[200~\x1b[201~").empty()) << "paste brackets";
  EXPECT_TRUE(Decode("\x1b[?1;2c\x1b[I\x1b[99~\x1bOZ").empty()) << "reports, focus, unknown keys";
  EXPECT_EQ(Decode("\x1b[1;2\x01x"), (std::vector{Char(1), Char('x')})) << "broken sequence";
  EXPECT_TRUE(Decode(std::string(40, ';').insert(0, "\x1b[")).empty()) << "endless parameters";
  EXPECT_EQ(Decode("\xff\xc3(\xed\xa0\x80"), std::vector{Char('(')}) << "invalid UTF-8";
  EXPECT_TRUE(Decode("\xe2\x82\xac").empty()) << "a character code page 437 lacks";
}

TEST(TerminalKeys, CharactersOutsideAsciiBecomeTheirCodePageCharacters) {
  EXPECT_EQ(Decode("\xc3\xa9\xc2\xa3\xe2\x96\x88"), (std::vector{Char(130), Char(156), Char(219)}));
  std::vector<TerminalInput> inputs;
  EXPECT_EQ(DecodeTerminalInput("\xc3", true, true, inputs), 0u) << "waits for the rest";
  for (int character = 1; character < 256; ++character) {
    const std::string_view utf8 = Cp437ToUtf8(static_cast<std::uint8_t>(character));
    const auto decoded = Decode(utf8);
    EXPECT_EQ(decoded, std::vector{Char(static_cast<std::uint8_t>(character))}) << character;
  }
  EXPECT_TRUE(Decode("\xe9", false, false).empty()) << "the C locale has no such byte";
}

TEST(TerminalText, EveryCharacterHasAPrintableAsciiLookAlike) {
  for (int character = 0; character < 256; ++character) {
    const char ascii = Cp437FallbackFor(static_cast<std::uint8_t>(character)).ascii;
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << character;
  }
  struct Expected {
    std::uint8_t character;
    char lineDrawing;
  };
  // The board's and ordering screen's frame, the blocks and the triangles.
  for (const Expected& expected :
       {Expected{179, 'x'}, Expected{205, 'q'}, Expected{213, 'l'}, Expected{184, 'k'},
        Expected{212, 'm'}, Expected{190, 'j'}, Expected{198, 't'}, Expected{181, 'u'},
        Expected{219, '0'}, Expected{16, '+'}, Expected{17, ','}, Expected{'A', '\0'}}) {
    EXPECT_EQ(Cp437FallbackFor(expected.character).lineDrawing, expected.lineDrawing)
        << int{expected.character};
  }
}

}  // namespace
