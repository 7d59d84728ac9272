#include "console/utf8.h"

#include <cstdint>

namespace {

// The length of the character that `lead` begins, 0 if none.
std::size_t LengthFromLead(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether `byte` may stand at `index` of the character that `lead` begins;
// the second byte's range shuts out the overlong forms, the surrogates and
// the code points past U+10FFFF.
bool Follows(std::uint8_t lead, std::size_t index, std::uint8_t byte) {
  if (byte < 0x80 || byte > 0xBF) return false;
  if (index != 1) return true;
  if (lead == 0xE0) return byte >= 0xA0;
  if (lead == 0xED) return byte < 0xA0;
  if (lead == 0xF0) return byte >= 0x90;
  if (lead == 0xF4) return byte < 0x90;
  return true;
}

}  // namespace

Utf8Character DecodeUtf8(std::string_view bytes) {
  using Status = Utf8Character::Status;
  if (bytes.empty()) return {Status::kCutShort};
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  const std::size_t length = LengthFromLead(lead);
  if (length == 0) return {Status::kInvalid};
  if (length == 1) return {Status::kWhole, lead, 1};
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t index = 1; index < length; ++index) {
    if (index >= bytes.size()) return {Status::kCutShort};
    const auto byte = static_cast<std::uint8_t>(bytes[index]);
    if (!Follows(lead, index, byte)) return {Status::kInvalid};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {Status::kWhole, codePoint, length};
}

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& position) {
  const Utf8Character decoded = DecodeUtf8(text.substr(position));
  if (decoded.status != Utf8Character::Status::kWhole) return std::nullopt;
  position += decoded.length;
  return decoded.codePoint;
}
