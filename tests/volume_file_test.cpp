/*
 * Checks that question volumes survive the way from text to memory and back. Helpers build a valid
 * volume as a string and swap one block for another; ParseVolume must then yield either a volume
 * or problems that carry a line and a message. Two parameter tables pair faulty texts with the
 * problem wanted, while other tests compare loaded texts, held as code page 437 bytes, and feed
 * WriteVolume's output back to the parser. A fixture with a temporary directory covers
 * ReadVolumeFile. Expected line numbers rest on the helpers' fixed layout, so a change to that
 * layout must be carried into the tables.
 */
#include "questions/volume_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "console/shown_text.h"

namespace {

using namespace std::string_literals;

// A valid block for question n: one line, four answers (two for the numbers
// where a test wants them), the correct one where the number puts it.
std::string ValidBlock(int n, int answers = 4) {
  // The number goes into the question line and the comment, so a loaded text shows which block it
  // came from. The answers read the same in all blocks and tell only their position.
  std::string block =
      "question " + std::to_string(n) + "\nline: Question number " + std::to_string(n) + "\n";
  for (int a = 1; a <= answers; ++a) {
    // The marked position follows from the number: 1 for questions 1 to 25, 2 up to 50, 3 up to 75
    // and 4 up to 100. With two answers the loop ends at 2, so a block past question 50 would come
    // out with no "correct:" at all.
    block += (a == CorrectAnswerFor(static_cast<std::int16_t>(n)) ? "correct: " : "answer: ");
    block += "Answer " + std::to_string(a) + "\n";
  }
  // With four answers a block is seven lines: header, question line, four answers, comment. The
  // comment ends in the same words as the header, so a search for a later header needs the newline
  // in front, or must rely on the header coming first.
  return block + "comment: The comment of question " + std::to_string(n) + "\n";
}

// Keeps the text together with the place of the swapped block, so that a test can name a line
// inside the block without working out what stands before it.
struct VolumeSource {
  std::string text;
  int blockStart = 0;  // the line of the replaced block's first line
};

// A valid volume with the block of question n replaced.
VolumeSource VolumeWith(int n, const std::string& block) {
  VolumeSource source{"# A test volume\n"};
  for (int q = 1; q <= kQuestionCount; ++q) {
    source.text += "\n";
    if (q == n) {
      source.blockStart =
          static_cast<int>(std::count(source.text.begin(), source.text.end(), '\n')) + 1;
      source.text += block;
    } else {
      source.text += ValidBlock(q);
    }
  }
  return source;
}

// Replaces block 1 with an identical one, which leaves a wholly valid volume. It has 1 + 100 * 8 =
// 801 lines and ends in a newline; the file table counts on both.
std::string ValidVolume() {
  return VolumeWith(1, ValidBlock(1)).text;
}

// The count is of units, not bytes: a two-byte character repeated 75 times gives 150 bytes. A
// count of zero or less gives an empty string.
std::string Repeat(std::string_view unit, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += unit;
  return text;
}

// Works on its own copy and leaves no line feed behind, so a caller that wants a single one
// appends it afterwards.
std::string CarriageReturnsOnly(std::string text) {
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

::testing::AssertionResult HasProblem(const VolumeReading& reading, int line,
                                      std::string_view message) {
  // The line must match exactly, but the message only has to contain the wanted words. That lets a
  // table row quote just the telling part of a long message.
  for (const VolumeProblem& problem : reading.problems) {
    if (problem.line == line && problem.message.find(message) != std::string::npos)
      return ::testing::AssertionSuccess();
  }
  // A failure lists all the problems that were found, so a wrong line can be told from a wrong
  // wording without running the test again.
  auto failure = ::testing::AssertionFailure()
                 << "no problem at line " << line << " saying \"" << message << "\"; found:";
  for (const VolumeProblem& problem : reading.problems)
    failure << "\n  " << problem.line << ": " << problem.message;
  return failure;
}

// One faulty block and the problem it must cause. The block is put into an otherwise valid volume,
// so whatever the parser reports comes from this block or follows from it.
struct MalformedBlock {
  const char* name;
  // The place in the volume where the block goes, which need not be the number in its header:
  // SkippedNumber puts a "question 6" block at place 5.
  int question;
  std::string block;
  int line;  // counted from the block's header, which is 0
  // Part of the message is enough, since HasProblem looks for it inside the whole.
  std::string message;
  // The total number of problems wanted, this one included. Rows raise it where a fault brings
  // others with it: CommentFirst has a question line and four answers after its comment, and
  // expects 5.
  std::size_t problems = 1;
};

// GoogleTest finds this by argument type and uses it to print a parameter. Without it the output
// would show the raw contents of the row, and some blocks run to 100,000 characters.
void PrintTo(const MalformedBlock& fault, std::ostream* out) {
  *out << fault.name;
}

class MalformedBlocks : public ::testing::TestWithParam<MalformedBlock> {};

// Swaps in the faulty block, parses the volume and turns the row's offset into a line of the file
// by adding blockStart.
TEST_P(MalformedBlocks, TellTheLineAndTheRule) {
  const MalformedBlock& fault = GetParam();
  const VolumeSource source = VolumeWith(fault.question, fault.block);
  const VolumeReading reading = ParseVolume(source.text);
  // A single faulty block is enough to withhold the volume; the 99 valid ones are not handed out
  // on their own.
  EXPECT_FALSE(reading.volume);
  EXPECT_TRUE(HasProblem(reading, source.blockStart + fault.line, fault.message));
  // Guards against follow-on problems. HasProblem alone would still pass if one fault also set off
  // needless complaints about the same block or the ones after it.
  EXPECT_EQ(reading.problems.size(), fault.problems) << "one fault, one problem";
}

// One character over the limit of 75 for a question line or a comment; the string below is one
// over the 69 of an answer. Rows that use them therefore fail if a limit moves up by even one.
const std::string k76 = Repeat("x", 76);
const std::string k70 = Repeat("y", 70);

// Offsets count from the header: TwoMarked has its question line at 1 and answers at 2 to 5, so
// the second mark, on the third answer, is at 4. Something missing has no line of its own and is
// expected at the header, 0. Lines quoted inside a message are absolute: RepeatedNumber names 27
// because block 4 begins at 1 + 3 * 8 + 2. In TextWithTerminalEscapes the literal is split after
// \x9b, since a hex escape would otherwise take in the digits 31 as well.
INSTANTIATE_TEST_SUITE_P(
    Volume, MalformedBlocks,
    ::testing::Values(
        MalformedBlock{
            "LineTooLong", 5,
            "question 5\nline: " + k76 +
                "\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c c c\n",
            1, "line 1 of question 5 is 76 characters long; a question line holds at most 75"},
        MalformedBlock{"SecondLineTooLongWithSpaces", 5,
                       "question 5\nline: a\nline: " + Repeat("z", 75) +
                           " \ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n",
                       2,
                       "line 2 of question 5 is 76 characters long; a question line holds at most "
                       "75 (it ends in spaces)"},
        MalformedBlock{"AnswerTooLong", 5,
                       "question 5\nline: a\ncorrect: a\nanswer: " + k70 +
                           "\nanswer: c\nanswer: d\ncomment: c\n",
                       3,
                       "answer 2 of question 5 is 70 characters long; an answer holds at most 69"},
        MalformedBlock{
            "CommentTooLong", 5,
            "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: " + k76 +
                "\n",
            6, "the comment of question 5 is 76 characters long; a comment holds at most 75"},
        MalformedBlock{
            "EmptyLineOne", 5,
            "question 5\nline:\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 1,
            "line 1 of question 5 is empty"},
        MalformedBlock{"NoLine", 5,
                       "question 5\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
                       "question 5 has no question line"},
        // A text of spaces shows as little as an empty one.
        MalformedBlock{"LineOfSpaces", 5,
                       "question 5\nline:   \ncorrect: a\nanswer: b\nanswer: c\nanswer: "
                       "d\ncomment: c\n",
                       1, "line 1 of question 5 holds only spaces"},
        MalformedBlock{"AnswerOfSpaces", 5,
                       "question 5\nline: a\ncorrect: a\nanswer:  \nanswer: c\nanswer: "
                       "d\ncomment: c\n",
                       3, "answer 2 of question 5 holds only spaces"},
        MalformedBlock{"CommentOfNoBreakSpaces", 5,
                       "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: "
                       "d\ncomment: \u00a0\u00a0\n",
                       6, "the comment of question 5 holds only spaces"},
        MalformedBlock{"EmptyLineTwo", 5,
                       "question 5\nline: a\nline: \ncorrect: a\nanswer: b\nanswer: c\nanswer: "
                       "d\ncomment: c\n",
                       2, "line 2 of question 5 is empty; leave it out for a one-line question"},
        MalformedBlock{
            "ThreeLines", 5,
            "question 5\nline: a\nline: b\nline: c\ncorrect: a\nanswer: b\nanswer: c\nanswer: "
            "d\ncomment: c\n",
            3, "a third question line: a question has one or two lines"},
        MalformedBlock{
            "EmptyFirstAnswer", 30,
            "question 30\nline: a\nanswer:\ncorrect: b\nanswer: c\nanswer: d\ncomment: c\n", 2,
            "answer 1 of question 30 is empty"},
        MalformedBlock{"EmptySecondAnswer", 3,
                       "question 3\nline: a\ncorrect: a\nanswer: \ncomment: c\n", 3,
                       "answer 2 of question 3 is empty"},
        MalformedBlock{"ThreeAnswers", 5,
                       "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\ncomment: c\n", 0,
                       "question 5 has 3 answers: a question has two or four (answers 3 and 4 both "
                       "present or both absent)"},
        MalformedBlock{"OneAnswer", 5, "question 5\nline: a\ncorrect: a\ncomment: c\n", 0,
                       "question 5 has 1 answer: a question has two or four"},
        MalformedBlock{"NoAnswers", 5, "question 5\nline: a\ncomment: c\n", 0,
                       "question 5 has no answers: a question has two or four"},
        MalformedBlock{"FiveAnswers", 5,
                       "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\nanswer: "
                       "e\ncomment: c\n",
                       6, "a fifth answer: a question has two or four answers"},
        MalformedBlock{"TwoAnswersPastFifty", 51,
                       "question 51\nline: a\ncorrect: a\nanswer: b\ncomment: c\n", 0,
                       "question 51 has two answers, but only questions 1 to 50 may have two: its "
                       "correct answer must be answer 3"},
        MalformedBlock{
            "NothingMarked", 5,
            "question 5\nline: a\nanswer: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "question 5 marks no answer as correct: write answer 1 as \"correct:\" (questions 1 to "
            "25 have their correct answer at position 1)"},
        MalformedBlock{
            "MarkedFirstInSecondQuarter", 26,
            "question 26\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 2,
            "answer 1 of question 26 is marked correct, but its correct answer must be answer 2 "
            "(questions 26 to 50 have their correct answer at position 2)"},
        MalformedBlock{"MarkedSecondInTwoAnswerFirstQuarter", 25,
                       "question 25\nline: a\nanswer: a\ncorrect: b\ncomment: c\n", 3,
                       "its correct answer must be answer 1"},
        MalformedBlock{
            "MarkedThirdInLastQuarter", 76,
            "question 76\nline: a\nanswer: a\nanswer: b\ncorrect: c\nanswer: d\ncomment: c\n", 4,
            "answer 3 of question 76 is marked correct, but its correct answer must be answer 4 "
            "(questions 76 to 100"},
        MalformedBlock{
            "MarkedFourthInThirdQuarter", 75,
            "question 75\nline: a\nanswer: a\nanswer: b\nanswer: c\ncorrect: d\ncomment: c\n", 5,
            "its correct answer must be answer 3 (questions 51 to 75"},
        MalformedBlock{
            "TwoMarked", 60,
            "question 60\nline: a\nanswer: a\ncorrect: b\ncorrect: c\nanswer: d\ncomment: c\n", 4,
            "question 60 marks more than one answer as correct; only answer 3 is"},
        MalformedBlock{"NoComment", 5,
                       "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\n", 0,
                       "question 5 has no comment: every question needs a \"comment:\""},
        MalformedBlock{
            "EmptyComment", 5,
            "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment:\n", 6,
            "the comment of question 5 is empty"},
        MalformedBlock{"TwoComments", 5,
                       "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: "
                       "c\ncomment: "
                       "e\n",
                       7, "a second comment: a question has one comment"},
        MalformedBlock{
            "AnswerAfterComment", 5,
            "question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\ncomment: c\nanswer: d\n", 6,
            "an answer after the comment: the comment comes last"},
        // A refused answer could only follow the others: where the correct one
        // stands is still told.
        MalformedBlock{"MarkedWrongThenAnswerAfterComment", 60,
                       "question 60\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: "
                       "d\ncomment: c\nanswer: e\n",
                       2, "answer 1 of question 60 is marked correct", 2},
        // Fewer answers stand before the comment than the correct one's
        // place: a mark on an earlier one is still wrong.
        MalformedBlock{"MarkedWrongWithFewerAnswersThenOneAfterComment", 60,
                       "question 60\nline: a\ncorrect: a\nanswer: b\ncomment: c\nanswer: d\n", 2,
                       "answer 1 of question 60 is marked correct", 2},
        MalformedBlock{"LineAfterComment", 5,
                       "question 5\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: "
                       "c\nline: a\n",
                       6, "a question line after the comment: a question's lines come first"},
        // Each field after the comment is told, and nothing the block has is missed.
        MalformedBlock{"CommentFirst", 5,
                       "question 5\ncomment: c\nline: a\ncorrect: a\nanswer: b\nanswer: "
                       "c\nanswer: d\n",
                       2, "a question line after the comment", 5},
        MalformedBlock{"LineAfterAnswers", 5,
                       "question 5\nline: a\ncorrect: a\nline: b\nanswer: b\nanswer: c\nanswer: "
                       "d\ncomment: c\n",
                       3, "a question line after the answers: a question's lines come first"},
        MalformedBlock{
            "UnknownField", 5,
            "question 5\nline: a\nhint: b\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: "
            "c\n",
            2, "unknown field \"hint:\"; the fields are line:, answer:, correct: and comment:"},
        MalformedBlock{
            "CapitalisedField", 5,
            "question 5\nLine: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 1,
            "field names are written in lower case: \"line:\""},
        MalformedBlock{
            "HeaderWithColon", 5,
            "question: 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "a question header has no colon: write \"question N\""},
        MalformedBlock{
            "CapitalisedHeader", 5,
            "Question 5\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "a question header is written in lower case: \"question N\""},
        MalformedBlock{
            "TextWithoutField", 5,
            "question 5\nWhat is the ship called\ncorrect: a\nanswer: b\nanswer: c\nanswer: "
            "d\ncomment: c\n",
            1,
            "expected \"question N\" or a field (line:, answer:, correct:, comment:), found \"What "
            "is the ship called\"",
            2},
        MalformedBlock{
            "HeaderWithoutNumber", 5,
            "question five\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "a question header is \"question\" and the question's number, like \"question 7\"", 2},
        MalformedBlock{
            "TextWithTerminalEscapes", 5,
            "question 5\nline: a\nx\x1b]0;title\x07\xc2\x9b"
            "31m " +
                Repeat("\xc3\xa9", 12) +
                "\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n",
            2, "found \"x?]0;title??31m \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9...\""},
        MalformedBlock{
            "HeaderAlone", 5,
            "question\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "a question header is \"question\" and the question's number", 2},
        MalformedBlock{
            "SkippedNumber", 5,
            "question 6\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "question 6 where question 5 was expected: the questions are numbered 1 to 100 in "
            "order",
            2},
        MalformedBlock{
            "RepeatedNumber", 5,
            "question 4\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "question 4 a second time (the first is on line 27)", 2},
        MalformedBlock{
            "NoSuchNumber", 5,
            "question 0\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 0,
            "there is no question 0: a volume has exactly 100 questions, numbered 1 to 100", 2},
        MalformedBlock{
            "CharacterOutsideCodePage", 5,
            "question 5\nline: It costs 5 \xE2\x82\xAC and 3 \xE2\x82\xAC\ncorrect: a\nanswer: "
            "b\nanswer: c\nanswer: d\ncomment: c\n",
            1,
            "the character \"\xE2\x82\xAC\" (U+20AC) has no equivalent in code page 437 (and 1 "
            "more)"},
        MalformedBlock{
            "Tab", 5,
            "question 5\nline: a\ncorrect: a\tb\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 2,
            "a tab character; use spaces"},
        MalformedBlock{
            "ControlCharacter", 5,
            "question 5\nline: a\ncorrect: a\nanswer: b\x07\nanswer: c\nanswer: d\ncomment: c\n", 3,
            "the control character U+0007"},
        MalformedBlock{"FormatCharacter", 5,
                       "question 5\nline: a\ncorrect: txt.\u202Eexe\nanswer: b\nanswer: c\nanswer: "
                       "d\ncomment: c\n",
                       2,
                       "the invisible format character U+202E has no equivalent in code page 437"},
        MalformedBlock{
            "FormatCharacterInTextWithoutField", 5,
            "question 5\nline: a\nabc\u202Edef\ncorrect: a\nanswer: b\nanswer: c\nanswer: "
            "d\ncomment: c\n",
            2, "found \"abc?def\""},
        MalformedBlock{"HugeUnknownField", 5,
                       "question 5\nline: a\n" + Repeat("x", 100'000) +
                           ": b\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n",
                       2, "unknown field \"" + Repeat("x", 30) + "...\"; the fields are"},
        MalformedBlock{"HugeQuestionNumber", 5,
                       "question " + Repeat("9", 100'000) +
                           "\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n",
                       0,
                       "there is no question " + Repeat("9", 30) +
                           "...: a volume has exactly 100 questions, numbered 1 to 100",
                       2},
        MalformedBlock{
            "LoneCarriageReturn", 5,
            "question 5\nline: a\rb\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n", 1,
            "the control character U+000D"}),
    [](const ::testing::TestParamInfo<MalformedBlock>& info) {
      // GoogleTest builds the test's name from this, so row names must be unique and hold only
      // letters and digits; a space or a hyphen would be refused.
      return std::string(info.param.name);
    });

// A whole text and the one problem it must give, for faults that a swapped block cannot express,
// such as a wrong encoding, wrong line ends or missing questions.
struct MalformedFile {
  const char* name;
  std::string text;
  // Counted from 1 through the whole text, unlike the offset in MalformedBlock; 0 stands for a
  // problem of the file as a whole.
  int line;
  const char* message;
};

// Prints the row's name only, as the Huge row alone holds more than a million bytes.
void PrintTo(const MalformedFile& fault, std::ostream* out) {
  *out << fault.name;
}

class MalformedFiles : public ::testing::TestWithParam<MalformedFile> {};

// Faults of the whole file must give a single problem. A text with CR line ends, for instance,
// must not also be told that its questions are missing.
TEST_P(MalformedFiles, GetOneClearProblem) {
  const MalformedFile& fault = GetParam();
  const VolumeReading reading = ParseVolume(fault.text);
  EXPECT_FALSE(reading.volume);
  ASSERT_EQ(reading.problems.size(), 1u) << reading.problems[0].message;
  EXPECT_TRUE(HasProblem(reading, fault.line, fault.message));
}

// EndsEarly is told on the last line kept, 1 + 60 * 8 = 481, and a block after the hundredth
// begins at 1 + 100 * 8 + 2 = 803. Columns count characters, not bytes: in Surrogate the
// three-byte euro sign is column 3 and the space column 4, so the bad byte is at 5 although six
// bytes stand before it. Binary needs the s suffix, because a plain literal would end at its first
// NUL when made into a string. Huge is one byte over the limit.
INSTANTIATE_TEST_SUITE_P(
    Volume, MalformedFiles,
    ::testing::Values(
        MalformedFile{"Empty", "", 0, "the file is empty"},
        MalformedFile{"OnlyComments", "# nothing yet\n\n   \n", 0, "the file has no questions"},
        MalformedFile{"CarriageReturnLineEnds", CarriageReturnsOnly(ValidVolume()), 0,
                      "the lines end in a carriage return (CR) alone; save the file with LF or "
                      "CR LF line ends"},
        MalformedFile{"CarriageReturnLineEndsAndOneLineFeed",
                      CarriageReturnsOnly(ValidVolume()) + "\n", 0,
                      "the lines end in a carriage return (CR) alone"},
        MalformedFile{"Binary", "question 1\nline: \0\x01\x02"s, 0,
                      "a binary file (it holds NUL bytes), not a volume text"},
        MalformedFile{
            "Huge", std::string(kMaxVolumeFileBytes + 1, '#'), 0,
            "the file is 1048577 bytes long; a volume file is at most 1 MiB (1048576 bytes)"},
        MalformedFile{
            "Latin1", "# ok\nquestion 1\nline: Caf\xE9 au lait\n", 3,
            "not UTF-8 text: byte 0xE9 at column 10 begins no valid UTF-8 character; save the "
            "file as UTF-8"},
        MalformedFile{"OverlongEncoding", "# ok\n# \xC0\xAF\n", 2, "byte 0xC0 at column 3"},
        MalformedFile{"Surrogate", "# \xE2\x82\xAC \xED\xA0\x80\n", 1, "byte 0xED at column 5"},
        MalformedFile{"CutOffAtTheEnd", "# \xE2\x82", 1, "byte 0xE2 at column 3"},
        // The test volume's header line and 60 blocks of a blank line and 7 fields.
        MalformedFile{"EndsEarly", ValidVolume().substr(0, ValidVolume().find("\nquestion 61\n")),
                      1 + 60 * 8,
                      "questions 61 to 100 are missing: a volume has exactly 100 questions"},
        MalformedFile{
            "FieldBeforeTheFirstQuestion", "line: a\n" + ValidVolume(), 1,
            "a field before the first question: each question begins with \"question N\""},
        MalformedFile{
            "QuestionBeyondTheLast", ValidVolume() + "\n" + ValidBlock(101), 1 + 100 * 8 + 2,
            "there is no question 101: a volume has exactly 100 questions, numbered 1 to 100"},
        MalformedFile{"QuestionAfterTheLast", ValidVolume() + "\n" + ValidBlock(100),
                      1 + 100 * 8 + 2,
                      "question 100 a second time (the first is on line 795): each number from 1 "
                      "to 100 comes once, in order"}),
    [](const ::testing::TestParamInfo<MalformedFile>& info) {
      // The same naming rule holds as for the block table: unique, letters and digits only.
      return std::string(info.param.name);
    });

TEST(VolumeFile, ValidVolumeLoadsWithEveryText) {
  const VolumeReading reading = ParseVolume(ValidVolume());
  ASSERT_TRUE(reading.volume) << reading.problems[0].message;
  // Entries are indexed from 0, so question n is volume[n - 1], and answer a is answers[a - 1].
  const QuestionVolume& volume = reading.volume->Volume();
  EXPECT_EQ(volume[0].line1, "Question number 1");
  // Question 100 has its fourth answer marked. The text is the same as for a plain "answer:", so
  // the marking leaves no trace in what is stored.
  EXPECT_EQ(volume[99].answers[3], "Answer 4");
  EXPECT_EQ(volume[99].comment, "The comment of question 100");
  // A question with one line leaves line2 empty, which is how the second line's absence shows.
  EXPECT_TRUE(volume[41].line2.empty());
}

TEST(VolumeFile, AuthorsLayoutIsAccepted) {
  // A byte order mark, CR LF ends, indented fields, no space after a colon,
  // blank and comment lines inside a block, and two-answer questions at 2 and 50.
  std::string text = "\xEF\xBB\xBF";
  // No blank lines are put between these blocks and no comment line opens the text, so the
  // separators that VolumeWith writes are shown to be optional.
  for (int n = 1; n <= kQuestionCount; ++n) {
    // Both numbers lie within 1 to 50, where two answers are allowed. Question 50 is the last of
    // them, and there the second answer is the correct one.
    std::string block = ValidBlock(n, n == 2 || n == 50 ? 2 : 4);
    // The new header and lines replace everything before the first "correct". For question 7 that
    // is answer 1, so all four answers stay; for a number past 25 the cut would lose the answers
    // in front of the marked one. The header's leading zeros must still read as 7.
    if (n == 7)
      block = "question 007\n  line:Seven\n\n  # two lines\n  line:  indented hint\n" +
              block.substr(block.find("correct"));
    // The step of 2 passes over the CR LF just written. A step of 1 would land on the same line
    // feed again and put carriage returns in front of it without end.
    for (std::size_t at = 0; (at = block.find('\n', at)) != std::string::npos; at += 2)
      block.replace(at, 1, "\r\n");
    text += block;
  }
  const VolumeReading reading = ParseVolume(text);
  ASSERT_TRUE(reading.volume) << reading.problems[0].message;
  const QuestionVolume& volume = reading.volume->Volume();
  EXPECT_EQ(volume[6].line1, "Seven");
  // Only one space after the colon belongs to the format. The row has two, so the second is kept
  // as part of the text.
  EXPECT_EQ(volume[6].line2, " indented hint");
  // Answers 3 and 4 of a two-answer question are empty strings rather than missing elements, so
  // the answers can be indexed up to 3 for any question.
  EXPECT_EQ(volume[1].answers[2], "");
  EXPECT_EQ(volume[1].answers[3], "");
  EXPECT_EQ(volume[49].answers[1], "Answer 2");
}

TEST(VolumeFile, TextsAtTheirMaximumsAreKeptWhole) {
  // Widths count characters, so a multi-byte character counts once.
  const std::string line = Repeat("\xC3\xA9", 75);        // é
  const std::string answer = Repeat("\xE2\x96\x91", 69);  // ░
  // 74 letters and a space make 75. The space at the end counts towards the limit and must be
  // kept, as the last check of this test shows.
  const std::string comment = Repeat("c", 74) + " ";
  const VolumeSource source =
      VolumeWith(9, "question 9\nline: " + line + "\nline: " + line + "\ncorrect: " + answer +
                        "\nanswer: b\nanswer: c\nanswer: d\ncomment: " + comment + "\n");
  const VolumeReading reading = ParseVolume(source.text);
  ASSERT_TRUE(reading.volume) << reading.problems[0].message;
  const QuestionEntry& entry = reading.volume->Volume()[8];
  // 150 bytes of UTF-8 have become 75 bytes, one for each character, and likewise the answer's 207
  // bytes become 69. A limit measured on the UTF-8 bytes would have refused these texts.
  EXPECT_EQ(entry.line1, Repeat("\x82", 75));
  EXPECT_EQ(entry.line2, Repeat("\x82", 75));
  EXPECT_EQ(entry.answers[0], Repeat("\xB0", 69));
  EXPECT_EQ(entry.comment, comment);
}

// Checks symbols whose code page bytes lie far from their Unicode values, some in the range of
// ASCII control codes.
TEST(VolumeFile, CharactersBecomeTheirCodePageBytes) {
  const VolumeSource source =
      VolumeWith(4,
                 "question 4\nline: \xE2\x98\xBA \xE2\x8c\x82 \xC2\xA0 \xC2\xBD \xCF\x80 "
                 "\xE2\x95\x90 \xE2\x99\xaa\n"
                 "correct: a\nanswer: b\nanswer: c\nanswer: d\ncomment: c\n");
  const VolumeReading reading = ParseVolume(source.text);
  ASSERT_TRUE(reading.volume) << reading.problems[0].message;
  // The last byte is 0x0D, which here stands for the music note and not for a line end. A raw
  // U+000D in the file is refused, as the LoneCarriageReturn row shows, so such bytes reach an
  // entry only through their symbols.
  EXPECT_EQ(reading.volume->Volume()[3].line1, "\x01 \x7F \xFF \xAB \xE3 \xCD \x0D");
}

TEST(VolumeFile, EveryProblemOfAFileIsListedInLineOrder) {
  std::string text = ValidVolume();
  // The first match is in question 1, whose correct answer is the first. Only the mark goes and
  // the text stays, so the block still has four answers.
  text.replace(text.find("correct: Answer 1"), 17, "answer: Answer 1");  // question 1
  // Takes out the 35 characters but not the newline, so an empty line stays behind and no later
  // line changes its number.
  text.replace(text.find("comment: The comment of question 90"), 35, "");
  const VolumeReading reading = ParseVolume(text);
  ASSERT_EQ(reading.problems.size(), 2u);
  EXPECT_EQ(reading.problems[0].line, 3);
  EXPECT_NE(reading.problems[0].message.find("question 1 marks no answer"), std::string::npos);
  EXPECT_NE(reading.problems[1].message.find("question 90 has no comment"), std::string::npos);
}

TEST(VolumeFile, ManyProblemsAreCountedPastTheListedOnes) {
  // The missing comment is told at the header, before the 120 bad lines
  // that follow it, though it is found only at the end of the block.
  const VolumeSource source =
      VolumeWith(3, "question 3\nline: a\ncorrect: a\nanswer: b\nanswer: c\nanswer: d\n" +
                        Repeat("hint: x\n", 120));
  const VolumeReading reading = ParseVolume(source.text);
  ASSERT_EQ(reading.problems.size(), kMaxListedProblems);
  // One missing comment and 120 unknown fields make 121 problems. With 71 left over, as the
  // closing line below says, 50 are listed.
  EXPECT_EQ(reading.unlistedProblems, 121 - kMaxListedProblems);
  EXPECT_TRUE(HasProblem(reading, source.blockStart, "question 3 has no comment"));
  // The first bad line comes after the header, the question line and four answers, so it stands at
  // offset 6. Its place right behind the header's problem shows that the list is put in order of
  // lines, not of discovery.
  EXPECT_EQ(reading.problems[1].line, source.blockStart + 6);
  const std::vector<std::string> lines = DescribeProblems("v.txt", reading);
  // The listed problems take one line each, and the count of the others adds a single line at the
  // end.
  ASSERT_EQ(lines.size(), kMaxListedProblems + 1);
  EXPECT_EQ(lines.front(), "v.txt:" + std::to_string(source.blockStart) +
                               ": question 3 has no comment: every question needs a \"comment:\"");
  EXPECT_EQ(lines.back(), "v.txt: 71 more problems not listed");
}

TEST(VolumeFile, ProblemsNameTheFileAndTheLine) {
  EXPECT_EQ(FormatProblem("my.txt", {12, "a fifth answer"}), "my.txt:12: a fifth answer");
  EXPECT_EQ(FormatProblem("my.txt", {0, "the file is empty"}), "my.txt: the file is empty");
  // The file name is cleaned up as well as the message. The escape, the bell and U+202E give one
  // question mark each, though the last is three bytes long.
  EXPECT_EQ(FormatProblem("a\x1b]0;x\x07\xE2\x80\xAE.txt", {3, "a fifth answer"}),
            "a?]0;x??.txt:3: a fifth answer");
  const VolumeReading many = ParseVolume(Repeat("hint: x\n", 60));
  // With 50 listed, 11 more means 61 problems: one more than the 60 stray lines.
  EXPECT_EQ(DescribeProblems("\x1b[2J", many).back(), "?[2J: 11 more problems not listed");
}

// Whatever a file holds, a problem quotes only a short and harmless piece of it.
TEST(VolumeFile, EveryProblemQuotesTheFileShortAndShownSafely) {
  // Eight bytes a unit, a direction override and a colour escape, make 160,000 bytes.
  const std::string longLine = Repeat("\xE2\x80\xAE\x1b[31m", 20'000);
  // Each text must stay below kMaxVolumeFileBytes, or the parser would report its size alone and
  // quote nothing from it. The fourth is the one with three long lines, about 480,000 bytes.
  const std::string hostile[] = {
      "question 1\n" + longLine + "\n",
      "question 1\n" + Repeat("q", 500'000) + ":\n",
      "question " + Repeat("1", 500'000) + "\n",
      "question 1\nline: " + longLine + "\ncorrect: " + longLine + "\ncomment: " + longLine,
      "question 1\nline\x1b[2J: a\nLINE: " + Repeat("\xE2\x80\x8B", 1000) + "\n",
  };
  for (const std::string& text : hostile) {
    for (const std::string& line : DescribeProblems("v.txt", ParseVolume(text))) {
      // The limit is in bytes and covers the whole line, file name and number included. A failure
      // prints just the first 200 bytes.
      EXPECT_LE(line.size(), 200u) << line.substr(0, 200);
      // Passing the line through ShownText again must change nothing, which means that nothing is
      // left in it that ShownText would replace.
      EXPECT_EQ(ShownText(line), line);
    }
  }
}

TEST(VolumeFile, LoadedTextsOutliveAMove) {
  VolumeReading reading = ParseVolume(ValidVolume());
  ASSERT_TRUE(reading.volume);
  // The order matters: the volume is moved out first, then the reading it came from is
  // overwritten, and only then is a text read. If the entries still referred to anything held by
  // the old reading, they would be left pointing at texts that are gone.
  const VolumeText moved = std::move(*reading.volume);
  reading = ParseVolume("");
  EXPECT_EQ(moved.Volume()[12].comment, "The comment of question 13");
}

// Writes the built-in volume out, parses the result and compares it text by text with the
// original.
TEST(VolumeFileRoundTrip, ExportReadsBackIntoTheBuiltInBank) {
  const std::string exported = WriteVolume(kVolumeOne);
  const VolumeReading reading = ParseVolume(exported);
  ASSERT_TRUE(reading.volume) << FormatProblem("export", reading.problems[0]);
  const QuestionVolume& volume = reading.volume->Volume();
  for (int n = 0; n < kQuestionCount; ++n) {
    // Adds the question's number, counted from 1, to any failure in this round of the loop.
    SCOPED_TRACE("question " + std::to_string(n + 1));
    EXPECT_EQ(volume[n].line1, kVolumeOne[n].line1);
    EXPECT_EQ(volume[n].line2, kVolumeOne[n].line2);
    EXPECT_EQ(volume[n].answers, kVolumeOne[n].answers);
    EXPECT_EQ(volume[n].comment, kVolumeOne[n].comment);
  }
  // Writing the parsed volume must give the same bytes again, so exporting, loading and exporting
  // once more changes nothing in the file.
  EXPECT_EQ(WriteVolume(volume), exported);
}

TEST(VolumeFileRoundTrip, CodePageTextsWriteBackAsTheSameUtf8) {
  // The comment's literal is split after \x9C because b and e are hex digits and would otherwise
  // be read as part of the escape. The question line ends in a space on purpose, which must
  // survive the round trip too.
  const VolumeSource source = VolumeWith(
      4,
      "question 4\nline: Caf\xC3\xA9 \xE2\x99\xa5 \xE2\x96\x88\xE2\x96\x80 \xC2\xB1\xC2\xB0 \n"
      "correct: \xE2\x88\x9a\xCE\xA3\nanswer: b\nanswer: c\nanswer: d\ncomment: \xC3\x9C"
      "ber\n");
  const VolumeReading reading = ParseVolume(source.text);
  ASSERT_TRUE(reading.volume) << reading.problems[0].message;
  const std::string written = WriteVolume(reading.volume->Volume());
  // Both searches take the first match. Headers come before their own block's comment, so it is
  // the header that is found, although "question 5" also ends a comment.
  const std::size_t blockStart = source.text.find("question 4\n");
  const std::string block =
      source.text.substr(blockStart, source.text.find("question 5\n") - blockStart);
  // The piece compared runs up to the next header and so includes the blank line between the
  // blocks. WriteVolume must therefore reproduce the helper's spacing and field layout, not just
  // the characters.
  EXPECT_NE(written.find(block), std::string::npos) << block;
  const VolumeReading again = ParseVolume(written);
  ASSERT_TRUE(again.volume);
  EXPECT_EQ(again.volume->Volume()[3].line1, reading.volume->Volume()[3].line1);
}

// Gives each test a directory of its own, made before the test body and removed with all its files
// afterwards.
class VolumeFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in separate
    // processes from sharing a directory.
    directory_ = std::filesystem::path(::testing::TempDir()) /
                 ("zarn-volume-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = directory_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed to a reader. Binary mode writes the bytes unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // A named pipe that nobody writes to: reading it would wait for ever.
  std::string Fifo(const std::string& name) {
    const std::filesystem::path path = directory_ / name;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a string.
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path.string();
  }

  std::filesystem::path directory_;
};

TEST_F(VolumeFileOnDisk, ReadsAValidFile) {
  const VolumeReading reading = ReadVolumeFile(Write("good.txt", ValidVolume()));
  ASSERT_TRUE(reading.volume);
  EXPECT_EQ(reading.volume->Volume()[0].line1, "Question number 1");
}

TEST_F(VolumeFileOnDisk, FilesThatCannotBeReadGetOneLine) {
  // Built inside the test body because the paths need directory_, which SetUp fills in. The
  // "/below" path treats a regular file as a directory, so the system's own error text is expected
  // in the message.
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {(directory_ / "missing.txt").string(), "no such file"},
      {directory_.string(), "a directory, not a volume file"},
      {Write("huge.txt", std::string(kMaxVolumeFileBytes + 10, 'x')),
       "the file is 1048586 bytes long; a volume file is at most 1 MiB (1048576 bytes)"},
      {Write("empty.txt", ""), "the file is empty"},
      {Write("plain.txt", "x") + "/below", "cannot be read (Not a directory)"},
      {Fifo("no-writer.fifo"),
       "a named pipe, not a regular file; a volume is read from a regular file only"},
      {"/dev/null", "a device, not a regular file; a volume is read from a regular file only"},
  };
  for (const auto& fault : cases) {
    const VolumeReading reading = ReadVolumeFile(fault.path);
    EXPECT_FALSE(reading.volume);
    ASSERT_EQ(reading.problems.size(), 1u) << fault.path;
    // Compares the whole line. As FormatProblem adds a number for any line but 0, "f: " also
    // proves that the problem belongs to the file as a whole.
    EXPECT_EQ(FormatProblem("f", reading.problems[0]), std::string("f: ") + fault.message);
  }
}

TEST_F(VolumeFileOnDisk, AnUnreadableFileSaysWhy) {
  // Root is not held back by permission bits, so the file would open and there would be no problem
  // to look at.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = Write("locked.txt", ValidVolume());
  // The content is valid, so the refusal can only come from the permissions. TearDown can still
  // delete the file, since that depends on the directory's permissions and not on the file's.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  const VolumeReading reading = ReadVolumeFile(path);
  ASSERT_EQ(reading.problems.size(), 1u);
  EXPECT_EQ(reading.problems[0].message, "cannot be read (Permission denied)");
}

}  // namespace
