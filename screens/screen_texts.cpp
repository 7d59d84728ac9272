#include "screens/screen_texts.h"

#include <algorithm>
#include <cstddef>

#include "console/cp437.h"

namespace {

constexpr char kFullBlock = cp437::kFullBlock[0];
constexpr char kLowerHalfBlock = cp437::kLowerHalfBlock[0];
constexpr char kUpperHalfBlock = cp437::kUpperHalfBlock[0];

// One row of artwork in code page 437; no logo row is wider than the screen.
struct ArtRow {
  std::array<char, 80> cells{};
  std::size_t length = 0;
};

// Artwork drawn with '#' for a full block; every other character stands for
// itself.
constexpr ArtRow FullBlocks(std::string_view art) {
  ArtRow row;
  for (char character : art) row.cells[row.length++] = character == '#' ? kFullBlock : character;
  return row;
}

// Two half rows of '#' artwork joined into one row of full and half blocks.
constexpr ArtRow HalfBlocks(std::string_view upper, std::string_view lower) {
  ArtRow row;
  row.length = std::max(upper.size(), lower.size());
  for (std::size_t column = 0; column < row.length; ++column) {
    const bool top = column < upper.size() && upper[column] == '#';
    const bool bottom = column < lower.size() && lower[column] == '#';
    row.cells[column] = top && bottom ? kFullBlock
                        : top         ? kUpperHalfBlock
                        : bottom      ? kLowerHalfBlock
                                      : ' ';
  }
  return row;
}

template <std::size_t kRows>
constexpr std::array<std::string_view, kRows> Texts(const std::array<ArtRow, kRows>& art) {
  std::array<std::string_view, kRows> texts;
  for (std::size_t row = 0; row < kRows; ++row)
    texts[row] = {art[row].cells.data(), art[row].length};
  return texts;
}

constexpr std::array<ArtRow, 7> kProductWordArt = {
    FullBlocks("                ##########  #########  ########   ###     ##"),
    FullBlocks("                       ###  ##     ##  ##     ##  ####    ##"),
    FullBlocks("                      ###   ##     ##  ##     ##  ## ##   ##"),
    FullBlocks("                    ###     #########  ########   ##  ##  ##"),
    FullBlocks("                   ###      ##     ##  ##   ##    ##   ## ##"),
    FullBlocks("                 ###        ##     ##  ##    ##   ##    ####"),
    FullBlocks("                ##########  ##     ##  ##     ##  ##     ###"),
};

constexpr std::array<ArtRow, 7> kTriviaWordArt = {
    FullBlocks("           ##########  ########   ##  ##      ##  ##  #########  (C)"),
    FullBlocks("               ##      ##     ##  ##  ##      ##  ##  ##     ##"),
    FullBlocks("               ##      ##     ##  ##  ##      ##  ##  ##     ##"),
    FullBlocks("               ##      ########   ##   ##    ##   ##  #########"),
    FullBlocks("               ##      ##   ##    ##    ##  ##    ##  ##     ##"),
    FullBlocks("               ##      ##    ##   ##     ####     ##  ##     ##"),
    FullBlocks("               ##      ##     ##  ##      ##      ##  ##     ##"),
};

// Six half rows; each pair makes one screen row.
constexpr std::array<std::string_view, 6> kVolumeWordsHalfRows = {
    "                  #   #   ###   #     #   #  #    #  #####    #",
    "                  #   #  #   #  #     #   #  ##  ##  #        #",
    "                  #   #  #   #  #     #   #  # ## #  ####     #",
    "                  #   #  #   #  #     #   #  #    #  #        #",
    "                   # #   #   #  #     #   #  #    #  #        #",
    "                    #     ###   ####   ###   #    #  #####    #",
};

constexpr std::array<ArtRow, 3> kVolumeWordsArt = {
    HalfBlocks(kVolumeWordsHalfRows[0], kVolumeWordsHalfRows[1]),
    HalfBlocks(kVolumeWordsHalfRows[2], kVolumeWordsHalfRows[3]),
    HalfBlocks(kVolumeWordsHalfRows[4], kVolumeWordsHalfRows[5]),
};

}  // namespace

const std::array<std::string_view, 7> kLogoProductWord = Texts(kProductWordArt);
const std::array<std::string_view, 7> kLogoTriviaWord = Texts(kTriviaWordArt);
const std::array<std::string_view, 3> kLogoVolumeWords = Texts(kVolumeWordsArt);

const std::array<InstructionLine, 17> kInstructionLines = {{
    {"Welcome to Zarn Trivia!  This is your chance to test your knowledge in the world", false},
    {"of \"Zarn\", the TV series about the traveling court that rides aboard the Linden.", true},
    {"There's 100 questions to test your knowledge, each with four possible answers to", false},
    {"choose from. Questions come from every category, including the legendary crew of", false},
    {"the starship Linden, the worlds of the Wending, the court's rulings, the cast", true},
    {"and the making of the show.  Questions come only from the \"Zarn\" TV series; the", true},
    {"animated series, movies and books are not included in Zarn Trivia.", true},
    {"", true},
    {"You will learn a great deal about \"Zarn\" as you play, because I have searched", true},
    {"for unique and interesting questions, without getting too technical, or asking", true},
    {"obscure questions that not even the show's creator would know.  Plus, when you", true},
    {"answer a question correct, you'll be rewarded with an extra comment that expands", false},
    {"on the question: this makes Zarn Trivia an encyclopedia of the series!", true},
    {"", true},
    {"Zarn Trivia is played like a game.  You start with three credits and earn an", true},
    {"extra credit for every 10 questions you get right.  The game ends when you lose", true},
    {"all of your credits.  Good luck...", true},
}};

const std::array<std::string_view, 5> kVolumesParagraph = {
    "The Zarn Trivia series has ten volumes of 100 questions each.  No question is",
    "ever repeated.  Volume II is all about the people of the Linden, Volume III is",
    "about the worlds of the Wending, Volume IV about the first season's episodes,",
    "and so on up to Volume X, the hardest of all, for the keenest buffs.  Each one",
    "comes with fresh comments and a new ladder of rank titles.",
};

const std::array<std::string_view, 3> kHowToOrderParagraph = {
    "To order, send a check or money order for $12 for each volume you would like,",
    "plus $2 for shipping, to the address below.  Please say which volumes you want",
    "and whether you need 5.25 or 3.5 inch disks.  Please allow 4 weeks.",
};

const std::array<CatalogueEntry, 6> kCatalogueEntries = {{
    {"* ZARN TRIVIA - VOLUMES II TO X: nine more volumes with 100 questions each about",
     "     the crew, worlds and episodes.  $12 each, all nine for $79."},
    {"* WORDLOOM: a crossword puzzle maker that builds, prints and solves grids",
     "     from your very own word lists.  Only $15."},
    {"* PANTRY CLERK: keeps your recipes, plans the week's meals and prints out a",
     "     grocery list for the store.  Only $15."},
    {"* TALLYHOUND: a checkbook and budget keeper for home and small office",
     "     use, with monthly reports and a year-end tax summary.  $20."},
    {"* FIGURE FARM: arithmetic drills for children aged 6 to 11, in color.  $10", ""},
    {"* MOONLEDGER: charts moon phases, tides and sunrise times for any year.  $10", ""},
}};
