#pragma once

// UTF-8 text: decoding it, and showing text that comes from outside the
// program (a file, an argument, the environment) in a message.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The UTF-8 character at the start of some bytes, strictly decoded: overlong
// forms, surrogates and code points past U+10FFFF begin no character.
struct Utf8Character {
  enum class Status {
    kWhole,
    kCutShort,  // the bytes end inside a character that may yet be whole
    kInvalid,   // the first byte begins no character
  };
  Status status = Status::kInvalid;
  char32_t codePoint = 0;  // when whole
  std::size_t length = 0;  // bytes taken, when whole
};
Utf8Character DecodeUtf8(std::string_view bytes);

// The whole character at text[position], moving past it; a cut-off or
// invalid one gives nothing and leaves the position where it was.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& position);

// Whether a character would act on the terminal, or hide or reorder the text
// around it, instead of showing as itself: the C0 and C1 controls, DEL, and
// the invisible format characters (bidirectional overrides like U+202E,
// zero-width characters, the line and paragraph separators).
bool IsHiddenCharacter(char32_t codePoint);

// The text as a message shows it: every hidden character, and every byte that
// begins no UTF-8 character, as "?", so that nothing a message quotes reaches
// the terminal raw. A text longer than maxBytes is cut after its last whole
// character within them and ends in "...".
std::string ShownText(std::string_view text, std::size_t maxBytes = std::string_view::npos);
