#include "platform/web/web_keys.h"

#include <array>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"

namespace {

using Kind = WebInput::Kind;

WebInput CharacterInput(std::uint8_t character) {
  return {Kind::kKey, {true, character}};
}

WebInput CodeInput(std::uint8_t code) {
  return {Kind::kKey, {false, code}};
}

// The PC key codes of a key without a character: alone, with Shift, with
// Ctrl, with Alt.
struct PcCodes {
  std::string_view name;
  std::uint8_t plain;
  std::uint8_t shift;
  std::uint8_t ctrl;
  std::uint8_t alt;
};

constexpr std::array<PcCodes, 22> kCodeKeys = {{
    {"Home", keycode::kHome, keycode::kHome, 119, 151},
    {"ArrowUp", keycode::kUp, keycode::kUp, 141, 152},
    {"PageUp", keycode::kPageUp, keycode::kPageUp, 132, 153},
    {"ArrowLeft", keycode::kLeft, keycode::kLeft, 115, 155},
    {"ArrowRight", keycode::kRight, keycode::kRight, 116, 157},
    {"End", keycode::kEnd, keycode::kEnd, 117, 159},
    {"ArrowDown", keycode::kDown, keycode::kDown, 145, 160},
    {"PageDown", keycode::kPageDown, keycode::kPageDown, 118, 161},
    {"Insert", keycode::kInsert, keycode::kInsert, 146, 162},
    {"Delete", keycode::kDelete, keycode::kDelete, 147, 163},
    {"F1", 59, 84, 94, 104},
    {"F2", 60, 85, 95, 105},
    {"F3", 61, 86, 96, 106},
    {"F4", 62, 87, 97, 107},
    {"F5", 63, 88, 98, 108},
    {"F6", 64, 89, 99, 109},
    {"F7", 65, 90, 100, 110},
    {"F8", 66, 91, 101, 111},
    {"F9", 67, 92, 102, 112},
    {"F10", 68, 93, 103, 113},
    {"F11", keycode::kF11, 135, 137, 139},
    {"F12", keycode::kF12, 136, 138, 140},
}};

std::uint8_t CodeWith(const PcCodes& codes, const DomKeyEvent& event) {
  if (event.alt) return codes.alt;
  if (event.ctrl) return codes.ctrl;
  if (event.shift) return codes.shift;
  return codes.plain;
}

// The keys with a control character of their own, and what Ctrl and Alt make
// of them (0: none).
struct ControlKey {
  std::string_view name;
  std::uint8_t plain;
  std::uint8_t ctrl;
  std::uint8_t altCode;
};

constexpr std::array<ControlKey, 4> kControlKeys = {{
    {"Enter", 13, 10, 28},
    {"Escape", kEscape, kEscape, 1},
    {"Backspace", 8, 127, 14},
    {"Tab", 9, 0, 165},
}};

// The PC's Alt key codes by physical key: letters, the digit row and the
// punctuation keys of a US layout.
std::optional<std::uint8_t> AltCode(std::string_view code) {
  constexpr std::array<std::uint8_t, 26> kLetters = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                     36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                     31, 20, 22, 47, 17, 45, 21, 44};
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return kLetters[code[3] - 'A'];
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    return code[5] == '0' ? 129 : static_cast<std::uint8_t>(120 + (code[5] - '1'));
  }
  constexpr std::array<std::pair<std::string_view, std::uint8_t>, 11> kPunctuation = {{
      {"Minus", 130},
      {"Equal", 131},
      {"BracketLeft", 26},
      {"BracketRight", 27},
      {"Semicolon", 39},
      {"Quote", 40},
      {"Backquote", 41},
      {"Backslash", 43},
      {"Comma", 51},
      {"Period", 52},
      {"Slash", 53},
  }};
  for (const auto& [name, altCode] : kPunctuation) {
    if (code == name) return altCode;
  }
  return std::nullopt;
}

// Ctrl with a letter or one of the few punctuation keys that have a control
// character, by physical key.
std::optional<std::uint8_t> CtrlCharacter(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<std::uint8_t>(code[3] - 'A' + 1);
  }
  if (code == "BracketLeft") return 27;
  if (code == "Backslash") return 28;
  if (code == "BracketRight") return 29;
  if (code == "Digit6") return 30;
  if (code == "Minus") return 31;
  return std::nullopt;
}

bool IsBreak(const DomKeyEvent& event) {
  if (!event.ctrl || event.alt) return false;
  // Ctrl with Pause is named Cancel; Ctrl-C by its physical key, so any
  // layout breaks with the key marked C on a US one, and by its character.
  return event.key == "Cancel" || event.code == "Pause" || event.code == "KeyC" ||
         event.key == "c" || event.key == "C";
}

}  // namespace

WebInput PcInputOf(const DomKeyEvent& event) {
  if (event.meta || (event.ctrl && event.shift)) return {};
  if (IsBreak(event)) return {Kind::kBreak, {}};
  for (const PcCodes& codes : kCodeKeys) {
    if (event.key == codes.name) return CodeInput(CodeWith(codes, event));
  }
  for (const ControlKey& control : kControlKeys) {
    if (event.key != control.name) continue;
    if (event.alt) return CodeInput(control.altCode);
    if (event.ctrl) return control.ctrl ? CharacterInput(control.ctrl) : WebInput{};
    if (event.shift && control.name == "Tab") return CodeInput(15);
    return CharacterInput(control.plain);
  }
  if (event.alt && !event.ctrl) {
    if (event.code == "Space") return CharacterInput(' ');
    if (const auto code = AltCode(event.code)) return CodeInput(*code);
    return {};
  }
  // Ctrl with Alt is AltGr on many layouts: the character it types follows.
  if (event.ctrl && !event.alt) {
    if (const auto character = CtrlCharacter(event.code)) return CharacterInput(*character);
    return {};
  }
  // A printable key's name is the one character it types.
  const Utf8Character typed = DecodeUtf8(event.key);
  if (typed.status != Utf8Character::Status::kWhole || typed.length != event.key.size()) return {};
  if (const auto character = Cp437FromUnicode(typed.codePoint); character && *character >= 0x20) {
    return CharacterInput(*character);
  }
  return {};
}
