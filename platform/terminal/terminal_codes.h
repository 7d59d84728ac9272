#pragma once

// What a terminal's input bytes mean as PC keys, and how code-page-437
// characters are shown where the terminal's encoding lacks their look-alikes.
// Kept apart from the ncurses terminal so the tests can read them without one.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/platform.h"

struct TerminalInput {
  enum class Kind {
    kKey,
    kBreak,    // Ctrl-C
    kSuspend,  // Ctrl-Z
  };
  Kind kind = Kind::kKey;
  Key key;
  friend bool operator==(const TerminalInput&, const TerminalInput&) = default;
};

// Decodes the whole inputs at the start of `bytes` into `inputs` and answers
// how many bytes they took. While `restMayFollow`, a sequence cut short at the
// end (an Esc that may begin a cursor key, a part of a UTF-8 character) stays
// unread for the rest to arrive; otherwise it is read as what it is so far:
// a lone Esc, an Alt key. Bytes that form no key are dropped. Characters
// outside ASCII come in UTF-8 when `utf8`, else in the locale's single-byte
// set, and reach the game as their code-page-437 counterparts, if any.
std::size_t DecodeTerminalInput(std::string_view bytes, bool utf8, bool restMayFollow,
                                std::vector<TerminalInput>& inputs);

// How a code-page-437 character is shown without Unicode: the terminfo
// line-drawing letter of the alternate character set ('\0' if none fits) and
// a printable ASCII look-alike for terminals without that set.
struct Cp437Fallback {
  char lineDrawing;
  char ascii;
};
Cp437Fallback Cp437FallbackFor(std::uint8_t character);
