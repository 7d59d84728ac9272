#pragma once

// The bytes of one frame: cursor moves, attributes and glyphs, built from
// cell looks and the terminal's own strings, then sent in one write. It
// keeps where the terminal's cursor is and which attributes are set, so a
// cell costs no more than what changes: a move where the cursor is not
// already, an attribute where it differs, the glyph.

#include <functional>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_look.h"

// The terminal's strings, as terminfo gives them; an empty one (or an empty
// function) is a capability the terminal lacks.
struct TerminalStrings {
  std::function<std::string(int row, int column)> moveTo;  // counted from 0
  std::string left;                                        // one cell left
  std::function<std::string(int count)> right;             // cells right
  // Blanks from the cursor on, which stays; in the background set when the
  // terminal erases with it, else in the terminal's own.
  std::function<std::string(int count)> erase;
  bool erasesWithBackground = false;
  bool movesWithAttributes = true;  // moves are safe with attributes set
  std::string reset;                // all attributes and colours off
  std::function<std::string(int colour)> foreground;
  std::function<std::string(int colour)> background;
  std::string bold;
  std::string reverse;
  std::string underline;
  std::string blink;
  std::string lineDrawingOn;
  std::string lineDrawingOff;
  // The locale's bytes for a character ("?" when it has none).
  std::function<std::string(char32_t)> encode;
};

class FrameWriter {
 public:
  explicit FrameWriter(const TerminalStrings& strings) : strings_(strings) {}

  // Where the cursor is and which attributes are set are no longer known
  // (after a clear, a stop, a resize).
  void Forget();
  void MoveTo(int row, int column);
  // The cell's glyph with its look, at the cursor, which moves on; in the
  // terminal's last column its place is not known afterwards.
  void Put(const CellLook& look, bool lastColumn = false);
  // Whether `count` blanks like `look` can be erased rather than written,
  // and erases them from the cursor, which stays. Erased cells keep no
  // foreground: what writes the same cells now one way, now the other, sees
  // them differ.
  bool Erases(const CellLook& look, int count) const;
  void Erase(const CellLook& look, int count);
  // Every attribute off.
  void Reset();
  // A sequence that moves nothing and sets no attribute.
  void Append(std::string_view bytes) { out_ += bytes; }
  // A sequence after which the cursor's place is not known.
  void AppendMoving(std::string_view bytes);

  bool Empty() const { return out_.empty(); }
  // The frame so far; the writer starts on the next one.
  std::string Take();

 private:
  void SetAttributes(const CellLook& wanted);

  const TerminalStrings& strings_;
  std::string out_;
  int row_ = -1;  // -1: not known
  int column_ = -1;
  bool attributesKnown_ = false;
  CellLook attributes_;  // the glyph field tells only whether line drawing is on
  // Runs of one glyph are common (blanks, the title's blocks): the last
  // glyph's bytes are kept at hand.
  static constexpr char32_t kNoCharacter = 0xFFFFFFFF;
  char32_t lastEncoded_ = kNoCharacter;
  std::string lastEncodedBytes_;
};
