#include "platform/terminal/terminal_codes.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <utility>

#include "console/cp437.h"
#include "console/utf8.h"
#include "platform/pc_keys.h"

namespace {

using Kind = TerminalInput::Kind;

TerminalInput CharacterKey(std::uint8_t character) {
  return {Kind::kKey, {true, character}};
}

TerminalInput CodeKey(std::uint8_t code) {
  return {Kind::kKey, {false, code}};
}

using namespace pckey;

// Shift keys as the terminal reports them: a parameter of 1 plus Shift 1,
// Alt 2, Ctrl 4, Meta 8.
constexpr int kShiftBit = 1;
constexpr int kAltBits = 2 | 8;
constexpr int kCtrlBit = 4;

std::uint8_t CodeWith(const PcKeyCodes& codes, int shiftBits) {
  return codes.With(shiftBits & kShiftBit, shiftBits & kCtrlBit, shiftBits & kAltBits);
}

// The keys of "Esc [ number ~", as vt220, xterm, the Linux console and rxvt
// send them.
std::optional<PcKeyCodes> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kInsert;
    case 3:
      return kDelete;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPageUp;
    case 6:
      return kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return FunctionKey(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return FunctionKey(number - 11);
    case 23:
    case 24:
      return FunctionKey(number - 12);
    default:
      return std::nullopt;
  }
}

// The keys named by the last letter of "Esc [ ... letter" or "Esc O letter".
std::optional<PcKeyCodes> LetterKey(std::uint8_t letter) {
  switch (letter) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKey(letter - 'P' + 1);
    default:
      return std::nullopt;
  }
}

// Alt with the key that gives `character`: Alt with Shift gives the same
// code as Alt alone.
std::optional<TerminalInput> AltKey(std::uint8_t character) {
  constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~|<>?";
  constexpr std::string_view kUnshifted = "1234567890-=[];'`\\,./";
  if (character >= 'A' && character <= 'Z') character = character - 'A' + 'a';
  if (auto at = kShifted.find(static_cast<char>(character)); at != std::string_view::npos) {
    character = static_cast<std::uint8_t>(kUnshifted[at]);
  }
  switch (character) {
    case 8:
    case 127:
      return CodeKey(kAltBackspace);
    case 9:
      return CodeKey(kAltTab);
    case 13:
      return CodeKey(kAltEnter);
    case ' ':  // the PC gives Alt-Space as a plain space
      return CharacterKey(' ');
    default:
      if (const auto code = AltCodeOf(static_cast<char>(character))) return CodeKey(*code);
      return std::nullopt;
  }
}

struct Sequence {
  enum class State { kIncomplete, kWhole, kBroken };
  State state = State::kIncomplete;
  std::size_t length = 0;  // bytes taken, the Esc included; for a broken one, those dropped
  std::optional<TerminalInput> input;
};

bool IsDigit(std::uint8_t byte) {
  return byte >= '0' && byte <= '9';
}

// Longer than any key's sequence: such a run of parameters is noise.
constexpr std::size_t kLongestSequence = 32;

// "Esc [ parameters final": cursor, editing and function keys with their
// shift keys; everything else such a sequence can say is no key.
Sequence ControlSequence(std::string_view bytes, bool alt) {
  auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  std::size_t next = 2;
  if (next < bytes.size() && at(next) == '[') {  // the Linux console's F1 to F5
    if (next + 1 >= bytes.size()) return {};
    const std::uint8_t letter = at(next + 1);
    Sequence consoleKey{Sequence::State::kWhole, next + 2, std::nullopt};
    if (letter >= 'A' && letter <= 'E') {
      consoleKey.input = CodeKey(CodeWith(FunctionKey(letter - 'A' + 1), alt ? kAltBits : 0));
    }
    return consoleKey;
  }
  std::array<int, 2> parameters = {0, 0};
  std::size_t parameterCount = 1;
  bool plainParameters = true;
  while (next < bytes.size() && at(next) >= 0x30 && at(next) <= 0x3F) {
    if (IsDigit(at(next))) {
      if (parameterCount <= parameters.size()) {
        int& parameter = parameters[parameterCount - 1];
        parameter = std::min(parameter * 10 + (at(next) - '0'), 9999);
      }
    } else if (at(next) == ';') {
      ++parameterCount;
    } else {
      plainParameters = false;  // private markers: reports, not keys
    }
    ++next;
  }
  while (next < bytes.size() && at(next) >= 0x20 && at(next) <= 0x2F) {
    plainParameters = false;
    ++next;
  }
  if (next >= bytes.size()) {
    if (next > kLongestSequence) return {Sequence::State::kBroken, next, std::nullopt};
    return {};
  }
  const std::uint8_t final = at(next);
  if (final < 0x40 || final > 0x7E) return {Sequence::State::kBroken, next, std::nullopt};
  Sequence whole{Sequence::State::kWhole, next + 1, std::nullopt};
  if (!plainParameters) return whole;
  int shiftBits = parameterCount >= 2 && parameters[1] > 1 ? parameters[1] - 1 : 0;
  std::optional<PcKeyCodes> codes;
  switch (final) {
    case '~':
      codes = TildeKey(parameters[0]);
      break;
    case '^':  // rxvt: with Ctrl
      codes = TildeKey(parameters[0]);
      shiftBits |= kCtrlBit;
      break;
    case '$':  // rxvt: with Shift
      codes = TildeKey(parameters[0]);
      shiftBits |= kShiftBit;
      break;
    case 'Z':  // Shift-Tab
      whole.input = CodeKey(kShiftTab);
      return whole;
    case 'a':  // rxvt: cursor keys with Shift
    case 'b':
    case 'c':
    case 'd':
      codes = LetterKey(final - 'a' + 'A');
      shiftBits |= kShiftBit;
      break;
    default:
      codes = LetterKey(final);
      break;
  }
  if (alt) shiftBits |= kAltBits;
  if (codes) whole.input = CodeKey(CodeWith(*codes, shiftBits));
  return whole;
}

// "Esc O final", with the shift keys as a number before the final letter on
// some terminals: cursor keys, F1 to F4 and the keypad in application mode.
Sequence ShiftThreeSequence(std::string_view bytes, bool alt) {
  auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  std::size_t next = 2;
  int shiftParameter = 0;
  while (next < bytes.size() && IsDigit(at(next)) && next < 4) {
    shiftParameter = shiftParameter * 10 + (at(next) - '0');
    ++next;
  }
  if (next >= bytes.size()) return {};
  const std::uint8_t final = at(next);
  if (final < 0x40 || final > 0x7E) return {Sequence::State::kBroken, next, std::nullopt};
  Sequence whole{Sequence::State::kWhole, next + 1, std::nullopt};
  int shiftBits = shiftParameter > 1 ? shiftParameter - 1 : 0;
  if (alt) shiftBits |= kAltBits;
  constexpr std::string_view kKeypad = "*+,-./0123456789";  // Esc O j to Esc O y
  if (final == 'M') {
    whole.input = CharacterKey(13);
  } else if (final == 'X') {
    whole.input = CharacterKey('=');
  } else if (final >= 'j' && final <= 'y') {
    whole.input = CharacterKey(static_cast<std::uint8_t>(kKeypad[final - 'j']));
  } else if (final >= 'a' && final <= 'd') {  // rxvt: cursor keys with Ctrl
    whole.input = CodeKey(CodeWith(*LetterKey(final - 'a' + 'A'), shiftBits | kCtrlBit));
  } else if (auto codes = LetterKey(final)) {
    whole.input = CodeKey(CodeWith(*codes, shiftBits));
  }
  return whole;
}

Sequence EscapeSequence(std::string_view bytes, bool alt) {
  return bytes[1] == '[' ? ControlSequence(bytes, alt) : ShiftThreeSequence(bytes, alt);
}

bool IntroducesSequence(char byte) {
  return byte == '[' || byte == 'O';
}

// Everything that starts with Esc; 0 while it may still grow.
std::size_t DecodeEscape(std::string_view bytes, bool restMayFollow,
                         std::vector<TerminalInput>& inputs) {
  if (bytes.size() == 1) {
    if (restMayFollow) return 0;
    inputs.push_back(CharacterKey(kEscape));
    return 1;
  }
  const auto second = static_cast<std::uint8_t>(bytes[1]);
  // Esc before a key's sequence: that key with Alt, as rxvt sends it.
  const bool altSequence = second == kEscape && bytes.size() > 2 && IntroducesSequence(bytes[2]);
  if (IntroducesSequence(static_cast<char>(second)) || altSequence) {
    const std::string_view sequenceBytes = altSequence ? bytes.substr(1) : bytes;
    Sequence sequence = EscapeSequence(sequenceBytes, altSequence);
    const std::size_t lead = altSequence ? 1 : 0;
    switch (sequence.state) {
      case Sequence::State::kIncomplete:
        if (restMayFollow) return 0;
        if (bytes.size() == 2) {  // Alt-[ or Alt-O after all
          if (auto alt = AltKey(second)) inputs.push_back(*alt);
        }
        return bytes.size();
      case Sequence::State::kBroken:
        return lead + sequence.length;
      case Sequence::State::kWhole:
        if (sequence.input) inputs.push_back(*sequence.input);
        return lead + sequence.length;
    }
  }
  if (second >= 0x20 && second < 0x80) {
    if (auto alt = AltKey(second)) inputs.push_back(*alt);
    return 2;
  }
  if (second == 8 || second == 9 || second == 13) {
    inputs.push_back(*AltKey(second));
    return 2;
  }
  // A second Esc, a control key or a character outside ASCII: the Esc was a
  // key of its own.
  inputs.push_back(CharacterKey(kEscape));
  return 1;
}

// A character outside ASCII; 0 while its UTF-8 form may still grow.
std::size_t DecodeNonAscii(std::string_view bytes, bool utf8, bool restMayFollow,
                           std::vector<TerminalInput>& inputs) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  std::optional<std::uint8_t> character;
  std::size_t length = 1;
  if (utf8) {
    const Utf8Character decoded = DecodeUtf8(bytes);
    switch (decoded.status) {
      case Utf8Character::Status::kInvalid:
        return 1;
      case Utf8Character::Status::kCutShort:
        return restMayFollow ? 0 : bytes.size();
      case Utf8Character::Status::kWhole:
        break;
    }
    length = decoded.length;
    character = Cp437FromUnicode(decoded.codePoint);
  } else if (const std::wint_t wide = std::btowc(lead); wide != WEOF) {
    character = Cp437FromUnicode(static_cast<char32_t>(wide));
  }
  if (character) inputs.push_back(CharacterKey(*character));
  return length;
}

std::size_t DecodeOne(std::string_view bytes, bool utf8, bool restMayFollow,
                      std::vector<TerminalInput>& inputs) {
  const auto first = static_cast<std::uint8_t>(bytes[0]);
  if (first == kEscape) return DecodeEscape(bytes, restMayFollow, inputs);
  if (first >= 0x80) return DecodeNonAscii(bytes, utf8, restMayFollow, inputs);
  switch (first) {
    case 3:
      inputs.push_back({Kind::kBreak, {}});
      break;
    case 26:
      inputs.push_back({Kind::kSuspend, {}});
      break;
    case 0:  // Ctrl-@, a key without a character on the PC
      inputs.push_back(CodeKey(3));
      break;
    case 10:  // a line end of pasted text: Enter
      inputs.push_back(CharacterKey(13));
      break;
    case 127:  // the terminal's Backspace
      inputs.push_back(CharacterKey(8));
      break;
    default:
      inputs.push_back(CharacterKey(first));
      break;
  }
  return 1;
}

constexpr std::string_view kAsciiBelowSpace = " oov***o#oOoodd*><|!PS_|^v><L-^v";
constexpr std::string_view kAsciiAboveTilde =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    ":##|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_##\""
    "aBGnEoutOOOd8oen"
    "=+><()/~o..vn2# ";

// The terminfo line-drawing letters of the alternate character set: lines,
// corners and tees (double lines drawn single), blocks, arrows and symbols.
constexpr std::pair<std::uint8_t, char> kLineDrawing[] = {
    {4, '`'},   {7, '~'},   {16, '+'},  {17, ','},  {24, '-'},  {25, '.'},  {26, '+'},  {27, ','},
    {30, '-'},  {31, '.'},  {156, '}'}, {176, 'a'}, {177, 'a'}, {178, 'a'}, {179, 'x'}, {180, 'u'},
    {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'}, {186, 'x'}, {187, 'k'}, {188, 'j'},
    {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'}, {193, 'v'}, {194, 'w'}, {195, 't'}, {196, 'q'},
    {197, 'n'}, {198, 't'}, {199, 't'}, {200, 'm'}, {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'},
    {205, 'q'}, {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'}, {211, 'm'}, {212, 'm'},
    {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'}, {219, '0'}, {220, 's'},
    {221, '0'}, {222, '0'}, {223, 'o'}, {227, '{'}, {241, 'g'}, {242, 'z'}, {243, 'y'}, {248, 'f'},
    {249, '~'}, {250, '~'}, {254, '0'},
};

}  // namespace

std::size_t DecodeTerminalInput(std::string_view bytes, bool utf8, bool restMayFollow,
                                std::vector<TerminalInput>& inputs) {
  std::size_t used = 0;
  while (used < bytes.size()) {
    const std::size_t taken = DecodeOne(bytes.substr(used), utf8, restMayFollow, inputs);
    if (taken == 0) break;
    used += taken;
  }
  return used;
}

Cp437Fallback Cp437FallbackFor(std::uint8_t character) {
  Cp437Fallback fallback{'\0', ' '};
  if (character < 32) {
    fallback.ascii = kAsciiBelowSpace[character];
  } else if (character < 127) {
    fallback.ascii = static_cast<char>(character);
  } else if (character == 127) {
    fallback.ascii = '^';
  } else {
    fallback.ascii = kAsciiAboveTilde[character - 128];
  }
  for (const auto& [cp437, letter] : kLineDrawing) {
    if (cp437 == character) fallback.lineDrawing = letter;
  }
  return fallback;
}
