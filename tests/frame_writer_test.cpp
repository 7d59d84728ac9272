#include "platform/terminal/frame_writer.h"

#include <gtest/gtest.h>

namespace {

// Strings that show what the writer chose to send.
TerminalStrings ReadableStrings() {
  TerminalStrings strings;
  strings.moveTo = [](int row, int column) {
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  strings.left = "<L>";
  strings.reset = "<0>";
  strings.foreground = [](int colour) { return "<f" + std::to_string(colour) + ">"; };
  strings.background = [](int colour) { return "<b" + std::to_string(colour) + ">"; };
  strings.bold = "<B>";
  strings.reverse = "<R>";
  strings.underline = "<U>";
  strings.blink = "<K>";
  strings.lineDrawingOn = "<A>";
  strings.lineDrawingOff = "<a>";
  strings.encode = [](char32_t character) {
    return character < 0x80 ? std::string(1, static_cast<char>(character)) : std::string("?");
  };
  return strings;
}

CellLook Look(char character, int foreground, int background) {
  CellLook look;
  look.foreground = foreground;
  look.background = background;
  look.glyph.character = static_cast<unsigned char>(character);
  return look;
}

}  // namespace

TEST(FrameWriter, NeighbouringCellsNeedOneMoveAndTheirColoursOnce) {
  const TerminalStrings strings = ReadableStrings();
  FrameWriter writer(strings);
  writer.MoveTo(3, 4);
  writer.Put(Look('a', 1, 2));
  writer.MoveTo(3, 5);
  writer.Put(Look('b', 1, 2));
  writer.MoveTo(3, 6);
  writer.Put(Look('c', 7, 2));
  EXPECT_EQ(writer.Take(), "<3,4><0><f1><b2>ab<f7>c");
  EXPECT_TRUE(writer.Empty());
  // The next frame starts where this one left the terminal.
  writer.MoveTo(3, 7);
  writer.Put(Look('d', 7, 2));
  writer.MoveTo(3, 7);
  writer.Put(Look('e', 7, 2));
  writer.MoveTo(9, 0);
  writer.Put(Look('f', 7, 2));
  EXPECT_EQ(writer.Take(), "d<L>e<9,0>f");
}

TEST(FrameWriter, AnAttributeTurnedOffResetsAndSetsTheColoursAgain) {
  const TerminalStrings strings = ReadableStrings();
  FrameWriter writer(strings);
  CellLook ruled = Look('a', 1, 2);
  ruled.underline = true;
  ruled.bold = true;
  writer.MoveTo(0, 0);
  writer.Put(ruled);
  writer.Put(Look('b', 1, 2));
  CellLook reversed = Look('c', 1, 2);
  reversed.reverse = true;
  writer.Put(reversed);
  EXPECT_EQ(writer.Take(), "<0,0><0><B><U><f1><b2>a<0><f1><b2>b<R>c");
}

// A blank's blink is never seen, and a terminal that shows blink as a bright
// background would show it.
TEST(FrameWriter, ABlankIsSentWithoutItsBlink) {
  const TerminalStrings strings = ReadableStrings();
  FrameWriter writer(strings);
  CellLook blinking = Look('a', 1, 2);
  blinking.blink = true;
  CellLook blinkingBlank = Look(' ', 1, 2);
  blinkingBlank.blink = true;
  writer.MoveTo(0, 0);
  writer.Put(Look('a', 1, 2));
  writer.Put(blinkingBlank);
  writer.Put(blinking);
  writer.Put(blinkingBlank);
  EXPECT_EQ(writer.Take(), "<0,0><0><f1><b2>a <K>a<0><f1><b2> ");
}

TEST(FrameWriter, LineDrawingIsTurnedOnAndOffAroundItsGlyphs) {
  const TerminalStrings strings = ReadableStrings();
  FrameWriter writer(strings);
  CellLook line = Look('q', 1, 2);
  line.glyph.lineDrawing = true;
  writer.MoveTo(0, 0);
  writer.Put(line);
  writer.Put(line);
  writer.Put(Look('x', 1, 2));
  writer.Reset();
  writer.Put(line);
  writer.Reset();
  EXPECT_EQ(writer.Take(), "<0,0><0><f1><b2><A>qq<a>x<0><f1><b2><A>q<a><0>");
}

// After the terminal's last column, or anything that moves the cursor, its
// place is not taken for granted.
TEST(FrameWriter, TheCursorIsPlacedAgainWhereItsPlaceIsNotKnown) {
  TerminalStrings strings = ReadableStrings();
  FrameWriter writer(strings);
  writer.MoveTo(0, 79);
  writer.Put(Look('a', 1, 2), true);
  writer.MoveTo(0, 80);
  writer.AppendMoving("\r\n");
  writer.MoveTo(1, 0);
  EXPECT_EQ(writer.Take(), "<0,79><0><f1><b2>a<0,80>\r\n<1,0>");
  writer.Forget();
  writer.MoveTo(1, 0);
  writer.Put(Look('b', 1, 2));
  EXPECT_EQ(writer.Take(), "<1,0><0><f1><b2>b");
}

TEST(FrameWriter, WhereMovesUndoAttributesTheyAreResetFirst) {
  TerminalStrings strings = ReadableStrings();
  strings.movesWithAttributes = false;
  FrameWriter writer(strings);
  CellLook bold = Look('a', 1, 2);
  bold.bold = true;
  writer.MoveTo(0, 0);
  writer.Put(bold);
  writer.MoveTo(5, 5);
  writer.Put(bold);
  EXPECT_EQ(writer.Take(), "<0,0><0><B><f1><b2>a<0><5,5><B><f1><b2>a");
}

// A long run of blanks is erased in the background set, where the terminal
// erases with it; a short one, or one the terminal would erase in its own
// background, is written.
TEST(FrameWriter, LongRunsOfBlanksAreErasedWhereTheTerminalKeepsTheirBackground) {
  TerminalStrings strings = ReadableStrings();
  strings.right = [](int count) { return "<R" + std::to_string(count) + ">"; };
  strings.erase = [](int count) { return "<X" + std::to_string(count) + ">"; };
  strings.erasesWithBackground = true;
  FrameWriter writer(strings);
  const CellLook blank = Look(' ', 7, 4);
  EXPECT_TRUE(writer.Erases(blank, 12));
  EXPECT_FALSE(writer.Erases(blank, 11));
  EXPECT_FALSE(writer.Erases(Look('a', 7, 4), 20));
  writer.MoveTo(2, 0);
  writer.Erase(blank, 40);
  writer.MoveTo(2, 40);
  writer.Put(Look('a', 7, 4));
  EXPECT_EQ(writer.Take(), "<2,0><0><f7><b4><X40><R40>a");

  strings.erasesWithBackground = false;
  EXPECT_FALSE(writer.Erases(blank, 40));
  EXPECT_TRUE(writer.Erases(Look(' ', -1, -1), 40));
}
