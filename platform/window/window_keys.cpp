#include "platform/window/window_keys.h"

#include <optional>

namespace {

// The xterm parameter for the modifiers: 1 plus Shift 1, Alt 2, Ctrl 4.
int ModifierParameter(Uint16 modifiers) {
  return 1 + ((modifiers & KMOD_SHIFT) ? 1 : 0) + ((modifiers & KMOD_ALT) ? 2 : 0) +
         ((modifiers & KMOD_CTRL) ? 4 : 0);
}

// "Esc [ 1 ; m letter" with modifiers, "Esc [ letter" (or "Esc O letter")
// without.
std::string LetterSequence(char letter, Uint16 modifiers, bool ss3) {
  const int parameter = ModifierParameter(modifiers);
  if (parameter > 1) return "\x1b[1;" + std::to_string(parameter) + letter;
  return std::string(ss3 ? "\x1bO" : "\x1b[") + letter;
}

std::string TildeSequence(int number, Uint16 modifiers) {
  const int parameter = ModifierParameter(modifiers);
  return "\x1b[" + std::to_string(number) +
         (parameter > 1 ? ";" + std::to_string(parameter) : std::string()) + "~";
}

// The keypad without Num Lock: its cursor and editing keys.
std::optional<SDL_Keycode> KeypadCursorKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_8:
      return SDLK_UP;
    case SDLK_KP_2:
      return SDLK_DOWN;
    case SDLK_KP_4:
      return SDLK_LEFT;
    case SDLK_KP_6:
      return SDLK_RIGHT;
    case SDLK_KP_7:
      return SDLK_HOME;
    case SDLK_KP_1:
      return SDLK_END;
    case SDLK_KP_9:
      return SDLK_PAGEUP;
    case SDLK_KP_3:
      return SDLK_PAGEDOWN;
    case SDLK_KP_0:
      return SDLK_INSERT;
    case SDLK_KP_PERIOD:
      return SDLK_DELETE;
    default:
      return std::nullopt;
  }
}

WindowKey Bytes(std::string bytes) {
  return {WindowKeyAction::kTerminalBytes, std::move(bytes)};
}

}  // namespace

bool TextIsKey(Uint16 modifiers) {
  return (modifiers & (KMOD_ALT | KMOD_CTRL)) == 0;
}

WindowKey WindowKeyOf(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  if (scancode == SDL_SCANCODE_PAUSE && ctrl) return {WindowKeyAction::kBreak, {}};
  if (key == SDLK_F11 && !ctrl && !alt && !(modifiers & KMOD_SHIFT)) {
    return {WindowKeyAction::kToggleFullScreen, {}};
  }
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt) {
    return {WindowKeyAction::kToggleFullScreen, {}};
  }
  if (!(modifiers & KMOD_NUM)) {
    if (const std::optional<SDL_Keycode> cursorKey = KeypadCursorKey(key)) key = *cursorKey;
  }
  switch (key) {
    case SDLK_ESCAPE:
      return Bytes(alt ? "\x1b\x1b" : "\x1b");
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Bytes("\r");
    case SDLK_BACKSPACE:
      return Bytes(alt ? "\x1b\x7f" : "\x7f");
    case SDLK_TAB:
      return Bytes((modifiers & KMOD_SHIFT) ? "\x1b[Z" : alt ? "\x1b\t" : "\t");
    case SDLK_UP:
      return Bytes(LetterSequence('A', modifiers, false));
    case SDLK_DOWN:
      return Bytes(LetterSequence('B', modifiers, false));
    case SDLK_RIGHT:
      return Bytes(LetterSequence('C', modifiers, false));
    case SDLK_LEFT:
      return Bytes(LetterSequence('D', modifiers, false));
    case SDLK_HOME:
      return Bytes(LetterSequence('H', modifiers, false));
    case SDLK_END:
      return Bytes(LetterSequence('F', modifiers, false));
    case SDLK_INSERT:
      return Bytes(TildeSequence(2, modifiers));
    case SDLK_DELETE:
      return Bytes(TildeSequence(3, modifiers));
    case SDLK_PAGEUP:
      return Bytes(TildeSequence(5, modifiers));
    case SDLK_PAGEDOWN:
      return Bytes(TildeSequence(6, modifiers));
    case SDLK_F1:
    case SDLK_F2:
    case SDLK_F3:
    case SDLK_F4:
      return Bytes(LetterSequence(static_cast<char>('P' + (key - SDLK_F1)), modifiers, true));
    case SDLK_F5:
      return Bytes(TildeSequence(15, modifiers));
    case SDLK_F6:
    case SDLK_F7:
    case SDLK_F8:
    case SDLK_F9:
    case SDLK_F10:
      return Bytes(TildeSequence(17 + (key - SDLK_F6), modifiers));
    case SDLK_F11:
      return Bytes(TildeSequence(23, modifiers));
    case SDLK_F12:
      return Bytes(TildeSequence(24, modifiers));
    default:
      break;
  }
  // Keys that give characters: with Ctrl, the control character of the
  // letter (Ctrl-C breaks); with Alt, Esc and the character, as a terminal
  // sends Alt keys; alone, the text input brings the character.
  if (key >= SDLK_a && key <= SDLK_z) {
    if (ctrl && !alt) {
      if (key == SDLK_c) return {WindowKeyAction::kBreak, {}};
      return Bytes(std::string(1, static_cast<char>(key - SDLK_a + 1)));
    }
    if (alt && !ctrl) return Bytes(std::string("\x1b") + static_cast<char>(key));
    return {};
  }
  if (alt && !ctrl && key >= SDLK_SPACE && key < SDLK_DELETE) {
    return Bytes(std::string("\x1b") + static_cast<char>(key));
  }
  return {};
}
