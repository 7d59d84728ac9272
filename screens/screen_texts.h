#pragma once

// The wording and artwork of the presentation screens, kept apart from the
// code that lays them out. Every text is single-byte code page 437. Each
// length is fixed by its screen's layout; a line as wide as its row (78 in
// the ordering window, 80 on the whole screen) relies on the console's wrap
// to reach the next row, so it must keep exactly that width.

#include <array>
#include <string_view>

// Shared by several screens.
inline constexpr std::string_view kVolumeTitle = "ZARN TRIVIA - VOLUME I";
inline constexpr std::string_view kFramedVolumeTitle = " ZARN TRIVIA - VOLUME I ";
inline constexpr std::string_view kPresentationLine = "Penwick Software presents...";
inline constexpr std::string_view kProductionLine = "A Penwick Software Production";
inline constexpr std::string_view kNoticeLine = "This program is Shareware!";
inline constexpr std::string_view kAuthorName = "Orla Penwick";

// The display prompt; its final "C" is the default answer.
inline constexpr std::string_view kDisplayPrompt = "Color or Monochrome (C/M)? C";

// The title animation.
inline constexpr std::string_view kCreditLine = " Copyright by Orla Penwick ";
inline constexpr std::string_view kTitleKeyPrompt = "< Press any key. >";
// The logo's rows, each written from column 1 with its leading blanks: the
// product word and "TRIVIA" in full blocks, seven rows tall; "VOLUME I" in
// full and half blocks, three rows tall.
extern const std::array<std::string_view, 7> kLogoProductWord;
extern const std::array<std::string_view, 7> kLogoTriviaWord;
extern const std::array<std::string_view, 3> kLogoVolumeWords;

// The instructions screen, from row 7 down. A line that fills its row moves
// the cursor on by itself; the row-8 line fills its row and still ends with a
// line end, which leaves row 9 blank.
struct InstructionLine {
  std::string_view text;
  bool endsWithLineBreak;
};
extern const std::array<InstructionLine, 17> kInstructionLines;

// The ordering screen, in the order it is drawn.
inline constexpr std::string_view kStatementStart = "ZARN TRIVIA - VOLUME I is a ";
inline constexpr std::string_view kStatementWord = "SHAREWARE";
inline constexpr std::string_view kStatementEnd = " program.";
inline constexpr std::string_view kAppealOpening = "If you ";
inline constexpr std::string_view kAppealWordAtStart = "enjoy";
inline constexpr std::string_view kAppealWordAtEnd = "liked";
inline constexpr std::string_view kAppealFirstLineRest =
    " playing Zarn Trivia, please register your copy by sending $10 to";
inline constexpr std::string_view kAppealSecondLine =
    "the address below.  You will receive the latest version and my warmest thanks!";
inline constexpr std::string_view kOrderingHeading =
    " THERE ARE NINE MORE VOLUMES OF ZARN TRIVIA THAT YOU CAN ORDER! ";
extern const std::array<std::string_view, 5> kVolumesParagraph;
extern const std::array<std::string_view, 3> kHowToOrderParagraph;
inline constexpr std::string_view kOfferLabel = "Special Offer: ";
inline constexpr std::string_view kOfferFirstLine =
    "Order all nine volumes at once for only $79 (you save $29), and";
inline constexpr std::string_view kOfferSecondLine = "I will include, at no extra cost, a copy of ";
inline constexpr std::string_view kOfferPhrase = "THE GREAT ALMANAC OF THE WENDING";
inline constexpr std::string_view kOfferClose = "!";
inline constexpr std::string_view kPayableTo = "Please make checks payable to:      ";
inline constexpr std::string_view kPayeeName = kAuthorName;
inline constexpr std::array<std::string_view, 2> kPostalAddress = {"2207 Wicklow Court",
                                                                   "Merrowby, OR 97999"};
inline constexpr std::string_view kPhoneLabel = "My Phone #: ";
inline constexpr std::string_view kPhoneNumber = "(503) 555-0142";
inline constexpr std::string_view kThankYou = "Thank you,";
inline constexpr std::string_view kSignature = kAuthorName;
inline constexpr std::string_view kOrderingKeyPrompt = " PRESS ANY KEY. ";

// The catalogue of the author's other programs. Entries without a second
// line leave it empty.
struct CatalogueEntry {
  std::string_view firstLine;
  std::string_view secondLine;
};
inline constexpr std::string_view kCatalogueHeading =
    "Other programs by Orla Penwick, available by mail:";
extern const std::array<CatalogueEntry, 6> kCatalogueEntries;
inline constexpr std::string_view kFarewell = "Have a nice day,";
