#include "platform/web/web_keys.h"

#include <array>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"
#include "platform/pc_keys.h"

namespace {

using Kind = WebInput::Kind;

WebInput CharacterInput(std::uint8_t character) {
  return {Kind::kKey, {true, character}};
}

WebInput CodeInput(std::uint8_t code) {
  return {Kind::kKey, {false, code}};
}

struct NamedCodes {
  std::string_view name;
  PcKeyCodes codes;
};

constexpr std::array<NamedCodes, 22> kCodeKeys = {{
    {"Home", pckey::kHome},          {"ArrowUp", pckey::kUp},
    {"PageUp", pckey::kPageUp},      {"ArrowLeft", pckey::kLeft},
    {"ArrowRight", pckey::kRight},   {"End", pckey::kEnd},
    {"ArrowDown", pckey::kDown},     {"PageDown", pckey::kPageDown},
    {"Insert", pckey::kInsert},      {"Delete", pckey::kDelete},
    {"F1", pckey::FunctionKey(1)},   {"F2", pckey::FunctionKey(2)},
    {"F3", pckey::FunctionKey(3)},   {"F4", pckey::FunctionKey(4)},
    {"F5", pckey::FunctionKey(5)},   {"F6", pckey::FunctionKey(6)},
    {"F7", pckey::FunctionKey(7)},   {"F8", pckey::FunctionKey(8)},
    {"F9", pckey::FunctionKey(9)},   {"F10", pckey::FunctionKey(10)},
    {"F11", pckey::FunctionKey(11)}, {"F12", pckey::FunctionKey(12)},
}};

std::uint8_t CodeWith(const PcKeyCodes& codes, const DomKeyEvent& event) {
  return codes.With(event.shift, event.ctrl, event.alt);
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
    {"Enter", 13, 10, pckey::kAltEnter},
    {"Escape", kEscape, kEscape, pckey::kAltEscape},
    {"Backspace", 8, 127, pckey::kAltBackspace},
    {"Tab", 9, 0, pckey::kAltTab},
}};

// The PC's Alt key codes by physical key: letters, the digit row and the
// punctuation keys of a US layout.
std::optional<std::uint8_t> AltCode(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return pckey::AltCodeOf(static_cast<char>(code[3] - 'A' + 'a'));
  }
  if (code.size() == 6 && code.starts_with("Digit")) return pckey::AltCodeOf(code[5]);
  constexpr std::array<std::pair<std::string_view, char>, 11> kPunctuation = {{
      {"Minus", '-'},
      {"Equal", '='},
      {"BracketLeft", '['},
      {"BracketRight", ']'},
      {"Semicolon", ';'},
      {"Quote", '\''},
      {"Backquote", '`'},
      {"Backslash", '\\'},
      {"Comma", ','},
      {"Period", '.'},
      {"Slash", '/'},
  }};
  for (const auto& [name, character] : kPunctuation) {
    if (code == name) return pckey::AltCodeOf(character);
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

// Plain F11 switches the browser's full screen, as it switches the window's;
// Ctrl with minus zooms out, with the plus and 0 keys that no PC code takes.
bool IsPageKey(const DomKeyEvent& event) {
  const bool plain = !event.shift && !event.ctrl && !event.alt;
  return (plain && event.key == "F11") ||
         (event.ctrl && !event.alt && (event.code == "Minus" || event.key == "-"));
}

}  // namespace

WebInput PcInputOf(const DomKeyEvent& event) {
  if (event.meta || (event.ctrl && event.shift) || IsPageKey(event)) return {};
  if (IsBreak(event)) return {Kind::kBreak, {}};
  for (const NamedCodes& key : kCodeKeys) {
    if (event.key == key.name) return CodeInput(CodeWith(key.codes, event));
  }
  for (const ControlKey& control : kControlKeys) {
    if (event.key != control.name) continue;
    if (event.alt) return CodeInput(control.altCode);
    if (event.ctrl) return control.ctrl ? CharacterInput(control.ctrl) : WebInput{};
    if (event.shift && control.name == "Tab") return CodeInput(pckey::kShiftTab);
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
