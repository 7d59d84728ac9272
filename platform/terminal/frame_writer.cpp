#include "platform/terminal/frame_writer.h"

void FrameWriter::Forget() {
  row_ = -1;
  column_ = -1;
  attributesKnown_ = false;
}

void FrameWriter::MoveTo(int row, int column) {
  if (row == row_ && column == column_) return;
  const bool attributesSet = attributesKnown_ && (attributes_.bold || attributes_.reverse ||
                                                  attributes_.underline || attributes_.blink);
  if (!strings_.movesWithAttributes && attributesSet) Reset();
  if (row == row_ && column + 1 == column_ && !strings_.left.empty()) {
    out_ += strings_.left;
  } else if (row == row_ && column > column_ && column_ >= 0 && strings_.right) {
    out_ += strings_.right(column - column_);
  } else {
    out_ += strings_.moveTo(row, column);
  }
  row_ = row;
  column_ = column;
}

void FrameWriter::Reset() {
  if (attributesKnown_ && attributes_.glyph.lineDrawing) out_ += strings_.lineDrawingOff;
  out_ += strings_.reset;
  attributes_ = CellLook{};
  attributesKnown_ = true;
}

void FrameWriter::SetAttributes(const CellLook& wanted) {
  // A blank's blink is never seen, but a terminal that shows blink as a
  // bright background would show it: a blank is sent without.
  CellLook look = wanted;
  if (IsBlank(look)) look.blink = false;
  if (!attributesKnown_ || (attributes_.bold && !look.bold) ||
      (attributes_.reverse && !look.reverse) || (attributes_.underline && !look.underline) ||
      (attributes_.blink && !look.blink)) {
    Reset();
  }
  if (look.bold && !attributes_.bold) out_ += strings_.bold;
  if (look.reverse && !attributes_.reverse) out_ += strings_.reverse;
  if (look.underline && !attributes_.underline) out_ += strings_.underline;
  if (look.blink && !attributes_.blink) out_ += strings_.blink;
  if (look.foreground != attributes_.foreground && look.foreground >= 0 && strings_.foreground) {
    out_ += strings_.foreground(look.foreground);
  }
  if (look.background != attributes_.background && look.background >= 0 && strings_.background) {
    out_ += strings_.background(look.background);
  }
  if (look.glyph.lineDrawing != attributes_.glyph.lineDrawing) {
    out_ += look.glyph.lineDrawing ? strings_.lineDrawingOn : strings_.lineDrawingOff;
  }
  const bool lineDrawing = look.glyph.lineDrawing;
  attributes_ = look;
  attributes_.glyph = Glyph{U' ', lineDrawing};
}

namespace {

// An erase costs its sequence and a move past it: shorter runs are written.
constexpr int kShortestErase = 12;

}  // namespace

bool FrameWriter::Erases(const CellLook& look, int count) const {
  return count >= kShortestErase && strings_.erase && IsBlank(look) &&
         (strings_.erasesWithBackground || look.background < 0);
}

void FrameWriter::Erase(const CellLook& look, int count) {
  SetAttributes(look);
  out_ += strings_.erase(count);
}

void FrameWriter::Put(const CellLook& look, bool lastColumn) {
  SetAttributes(look);
  if (look.glyph.lineDrawing) {
    out_.push_back(static_cast<char>(look.glyph.character));
  } else {
    if (look.glyph.character != lastEncoded_) {
      lastEncoded_ = look.glyph.character;
      lastEncodedBytes_ = strings_.encode(lastEncoded_);
    }
    out_ += lastEncodedBytes_;
  }
  if (lastColumn || column_ < 0) {
    row_ = column_ = -1;
  } else {
    ++column_;
  }
}

void FrameWriter::AppendMoving(std::string_view bytes) {
  out_ += bytes;
  row_ = column_ = -1;
}

std::string FrameWriter::Take() {
  std::string frame;
  frame.swap(out_);
  return frame;
}
