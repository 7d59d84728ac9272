#pragma once

// UTF-8 text, decoded one character at a time.

#include <cstddef>
#include <optional>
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
