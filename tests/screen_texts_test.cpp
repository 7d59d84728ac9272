#include "screens/screen_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "console/screen.h"

namespace {

struct FixedLength {
  const char* role;
  std::string_view text;
  std::size_t length;
};

bool IsPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The first and last column a logo row covers when written from column 1.
std::pair<std::size_t, std::size_t> Extent(std::string_view row) {
  return {row.find_first_not_of(' ') + 1, row.find_last_not_of(' ') + 1};
}

TEST(ScreenTexts, EveryTextKeepsTheLengthItsScreenGivesIt) {
  const std::vector<FixedLength> texts = {
      {"presentation line", kPresentationLine, 28},
      {"production line", kProductionLine, 29},
      {"author credit line", kCreditLine, 27},
      {"notice line", kNoticeLine, 26},
      {"statement start", kStatementStart, 28},
      {"statement word", kStatementWord, 9},
      {"statement end", kStatementEnd, 9},
      {"appeal first line after the variant word", kAppealFirstLineRest, 65},
      {"appeal second line", kAppealSecondLine, 78},
      {"volumes paragraph 1", kVolumesParagraph[0], 77},
      {"volumes paragraph 2", kVolumesParagraph[1], 78},
      {"volumes paragraph 3", kVolumesParagraph[2], 77},
      {"volumes paragraph 4", kVolumesParagraph[3], 78},
      {"volumes paragraph 5", kVolumesParagraph[4], 58},
      {"how to order 1", kHowToOrderParagraph[0], 77},
      {"how to order 2", kHowToOrderParagraph[1], 78},
      {"how to order 3", kHowToOrderParagraph[2], 67},
      {"offer after its label", kOfferFirstLine, 63},
      {"offer second line", kOfferSecondLine, 44},
      {"offer phrase", kOfferPhrase, 32},
      {"payee", kPayeeName, 12},
      {"address 1", kPostalAddress[0], 18},
      {"address 2", kPostalAddress[1], 18},
      {"telephone number", kPhoneNumber, 14},
      {"signature", kSignature, 12},
      {"catalogue heading", kCatalogueHeading, 50},
      {"entry 1 first line", kCatalogueEntries[0].firstLine, 80},
      {"entry 1 second line", kCatalogueEntries[0].secondLine, 64},
      {"entry 2 first line", kCatalogueEntries[1].firstLine, 73},
      {"entry 2 second line", kCatalogueEntries[1].secondLine, 46},
      {"entry 3 first line", kCatalogueEntries[2].firstLine, 75},
      {"entry 3 second line", kCatalogueEntries[2].secondLine, 43},
      {"entry 4 first line", kCatalogueEntries[3].firstLine, 69},
      {"entry 4 second line", kCatalogueEntries[3].secondLine, 64},
      {"entry 5", kCatalogueEntries[4].firstLine, 74},
      {"entry 6", kCatalogueEntries[5].firstLine, 76},
      {"author's name", kAuthorName, 12},
  };
  for (const FixedLength& text : texts) {
    SCOPED_TRACE(text.role);
    EXPECT_EQ(text.text.size(), text.length) << '"' << text.text << '"';
    EXPECT_TRUE(IsPrintableAscii(text.text));
  }
}

// The fixed wording itself is checked where it shows, on its screen.
TEST(ScreenTexts, TheShapesAroundTheFixedWording) {
  // The credit line has one blank at each end and none more.
  ASSERT_EQ(kCreditLine.size(), 27u);
  EXPECT_EQ(kCreditLine.front(), ' ');
  EXPECT_EQ(kCreditLine.back(), ' ');
  EXPECT_NE(kCreditLine[1], ' ');
  EXPECT_NE(kCreditLine[25], ' ');
  EXPECT_TRUE(IsPrintableAscii(kCreditLine));

  EXPECT_TRUE(kStatementStart.starts_with("ZARN TRIVIA - VOLUME I"));
  EXPECT_TRUE(kStatementEnd.ends_with("."));
  EXPECT_EQ(kStatementStart.size() + kStatementWord.size() + kStatementEnd.size(), 46u);
  EXPECT_EQ(kAppealOpening.size() + kAppealWordAtStart.size() + kAppealFirstLineRest.size(), 77u);
  EXPECT_EQ(kOfferLabel.size() + kOfferFirstLine.size(), 78u);
  EXPECT_EQ(kOfferSecondLine.size() + kOfferPhrase.size() + kOfferClose.size(), 77u);
  // A telephone number from the range kept for fiction.
  const std::string_view exchange = kPhoneNumber.substr(kPhoneNumber.size() - 8);
  EXPECT_TRUE(exchange.starts_with("555-01") && std::isdigit(exchange[6]) &&
              std::isdigit(exchange[7]))
      << kPhoneNumber;

  for (const CatalogueEntry& entry : kCatalogueEntries) {
    SCOPED_TRACE(std::string(entry.firstLine));
    EXPECT_TRUE(entry.firstLine.starts_with("* "));
    EXPECT_TRUE(IsPrintableAscii(entry.secondLine));
    if (!entry.secondLine.empty()) {
      EXPECT_TRUE(entry.secondLine.starts_with("     "));
      EXPECT_NE(entry.secondLine[5], ' ');
    }
  }
  EXPECT_TRUE(kCatalogueEntries[4].secondLine.empty());
  EXPECT_TRUE(kCatalogueEntries[5].secondLine.empty());
}

TEST(ScreenTexts, InstructionLinesKeepTheirLengthsAndTheQuotedWording) {
  struct Row {
    int row;
    std::size_t length;
    bool lineEnd;
    const char* fixedText;  // nullptr where the wording is the game's own
  };
  const Row rows[] = {
      {7, 80, false,
       "Welcome to Zarn Trivia!  This is your chance to test your knowledge in the world"},
      {8, 80, true, nullptr},
      {10, 80, false,
       "There's 100 questions to test your knowledge, each with four possible answers to"},
      {11, 80, false,
       "choose from. Questions come from every category, including the legendary crew of"},
      {12, 77, true, nullptr},
      {13, 79, true, nullptr},
      {14, 66, true, "animated series, movies and books are not included in Zarn Trivia."},
      {15, 0, true, ""},
      {16, 77, true, nullptr},
      {17, 78, true,
       "for unique and interesting questions, without getting too technical, or asking"},
      {18, 78, true,
       "obscure questions that not even the show's creator would know.  Plus, when you"},
      {19, 80, false,
       "answer a question correct, you'll be rewarded with an extra comment that expands"},
      {20, 70, true, nullptr},
      {21, 0, true, ""},
      {22, 76, true,
       "Zarn Trivia is played like a game.  You start with three credits and earn an"},
      {23, 79, true,
       "extra credit for every 10 questions you get right.  The game ends when you lose"},
      {24, 34, true, "all of your credits.  Good luck..."},
  };
  ASSERT_EQ(std::size(rows), kInstructionLines.size());
  for (std::size_t index = 0; index < kInstructionLines.size(); ++index) {
    const InstructionLine& line = kInstructionLines[index];
    SCOPED_TRACE("row " + std::to_string(rows[index].row));
    EXPECT_EQ(line.text.size(), rows[index].length) << '"' << line.text << '"';
    EXPECT_EQ(line.endsWithLineBreak, rows[index].lineEnd);
    EXPECT_TRUE(IsPrintableAscii(line.text));
    if (rows[index].fixedText != nullptr) {
      EXPECT_EQ(line.text, rows[index].fixedText);
    }
  }
  EXPECT_NE(kInstructionLines[1].text.find("Zarn"), std::string_view::npos);
  EXPECT_NE(kInstructionLines[4].text.find("Linden"), std::string_view::npos);
  EXPECT_NE(kInstructionLines[5].text.find("Zarn"), std::string_view::npos);
  EXPECT_NE(kInstructionLines[12].text.find("encyclopedia"), std::string_view::npos);
}

TEST(ScreenTexts, LogoRowsStayWithinTheirColumnsInBlockCharacters) {
  struct Block {
    const char* name;
    std::vector<std::string_view> rows;
    std::size_t firstColumn;
    std::size_t lastColumn;
    std::string_view characters;
  };
  const std::string_view fullBlocks = "\xDB ";
  const std::string_view fullAndHalfBlocks = "\xDB\xDC\xDF ";
  const Block blocks[] = {
      {"product word", {kLogoProductWord.begin(), kLogoProductWord.end()}, 17, 60, fullBlocks},
      {"TRIVIA", {kLogoTriviaWord.begin(), kLogoTriviaWord.end()}, 12, 68, fullBlocks},
      {"VOLUME I", {kLogoVolumeWords.begin(), kLogoVolumeWords.end()}, 19, 63, fullAndHalfBlocks},
  };
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.name);
    std::size_t first = kScreenColumns, last = 0;
    for (std::string_view row : block.rows) {
      auto [rowFirst, rowLast] = Extent(row);
      first = std::min(first, rowFirst);
      last = std::max(last, rowLast);
      EXPECT_EQ(row.size(), rowLast) << "a row ends in its last drawn cell";
      std::string_view art = row == kLogoTriviaWord[0] ? row.substr(0, 65) : row;
      EXPECT_EQ(art.find_first_not_of(block.characters), std::string_view::npos);
    }
    EXPECT_EQ(first, block.firstColumn);
    EXPECT_EQ(last, block.lastColumn);
  }
  // "TRIVIA"'s first row ends with two blanks and "(C)" in columns 66 to 68.
  EXPECT_EQ(kLogoTriviaWord[0].substr(62), "\xDB  (C)");
  for (std::size_t row = 1; row < kLogoTriviaWord.size(); ++row) {
    EXPECT_LE(kLogoTriviaWord[row].size(), 63u);
  }
  // Strokes are two cells wide: no lone full block in a row of the big words.
  for (const auto* word : {&kLogoProductWord, &kLogoTriviaWord}) {
    for (std::string_view row : *word) {
      const std::string padded = " " + std::string(row) + " ";
      EXPECT_EQ(padded.find(" \xDB "), std::string::npos) << '"' << row << '"';
    }
  }
}

}  // namespace
