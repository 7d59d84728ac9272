#include "questions/volume_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "console/cp437.h"
#include "console/shown_text.h"
#include "console/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

std::string Plural(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// The start of a text from the file as a message shows it (a file could
// hold terminal escapes, or a line of a megabyte).
std::string Shown(std::string_view text) {
  constexpr std::size_t kShownBytes = 30;
  return ShownText(text, kShownBytes);
}

// The same, in double quotes.
std::string QuotedFromFile(std::string_view text) {
  return "\"" + Shown(text) + "\"";
}

// The question numbers that share a correct-answer position, as words.
std::string RangeFor(int position) {
  return "questions " + std::to_string((position - 1) * 25 + 1) + " to " +
         std::to_string(position * 25);
}

struct Field {
  int line = 0;
  std::string text;  // code page 437
};

struct Answer {
  Field field;
  bool correct = false;
};

struct Block {
  int number = 0;  // 0 when the header gives no usable number
  int headerLine = 0;
  std::vector<Field> lines;
  std::vector<Answer> answers;
  std::optional<Field> comment;
  // Whether a line or an answer was refused for coming after what follows it:
  // the lines or the answers are then not judged as a whole, which would
  // count without the refused one.
  bool lineOutOfPlace = false;
  bool answerOutOfPlace = false;
};

class VolumeParser {
 public:
  void Line(int lineNumber, std::string_view line);
  VolumeReading Finish(int lastLine);

 private:
  enum class FieldKind { kLine, kAnswer, kCorrect, kComment };

  void Header(int lineNumber, std::string_view rest);
  void AddField(FieldKind kind, int lineNumber, std::string_view utf8);
  void CloseBlock();
  void CheckBlock(const Block& block);
  void CheckAnswerSet(const Block& block, const std::string& name);
  void CheckLength(const Field& field, std::size_t maximum, const std::string& what,
                   std::string_view holder);
  void Problem(int line, std::string message);
  void Flush();
  std::string Cp437(int lineNumber, std::string_view utf8);

  std::vector<Block> blocks_;
  std::optional<Block> open_;
  int expectedNumber_ = 1;
  std::array<int, kQuestionCount> headerLines_{};  // 0 for a number not seen yet
  // A block's problems are found out of line order (its missing comment is
  // told at its header), so they are sorted before they join the list.
  std::vector<VolumeProblem> blockProblems_;
  bool checkingBlock_ = false;
  std::vector<VolumeProblem> problems_;
  std::size_t found_ = 0;
};

void VolumeParser::Problem(int line, std::string message) {
  ++found_;
  // Problems met while reading come in line order: past twice the listed
  // number, the later ones of a block can never be listed. The checks at the
  // end of a block add only a few, so those are always kept for sorting.
  if (checkingBlock_ || blockProblems_.size() < 2 * kMaxListedProblems)
    blockProblems_.push_back({line, std::move(message)});
}

// Not std::isalpha: field names are ASCII whatever the locale.
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string QuestionName(int number) {
  return number > 0 ? "question " + std::to_string(number) : "this question";
}

void VolumeParser::Line(int lineNumber, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return;
  const std::string_view rest = line.substr(start);
  if (rest.front() == '#') return;

  std::size_t keyEnd = 0;
  while (keyEnd < rest.size() && IsAsciiLetter(rest[keyEnd])) ++keyEnd;
  const std::string_view key = rest.substr(0, keyEnd);
  const std::string_view after = rest.substr(keyEnd);

  std::string lower(key);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }

  // A header or field in the wrong case or with a stray colon is told, then
  // read as meant, so that one slip does not disorder the rest of the block.
  if (lower == "question" &&
      (after.empty() || after.front() == ' ' || after.front() == '\t' || after.front() == ':')) {
    if (key != "question") {
      Problem(lineNumber, "a question header is written in lower case: \"question N\"");
    } else if (!after.empty() && after.front() == ':') {
      Problem(lineNumber, "a question header has no colon: write \"question N\"");
    }
    Header(lineNumber, after.empty() || after.front() != ':' ? after : after.substr(1));
    return;
  }
  if (after.empty() || after.front() != ':') {
    Problem(lineNumber,
            "expected \"question N\" or a field (line:, answer:, correct:, comment:), found " +
                QuotedFromFile(rest));
    return;
  }
  std::string_view text = after.substr(1);
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  static const std::map<std::string_view, FieldKind> kFields = {{"line", FieldKind::kLine},
                                                                {"answer", FieldKind::kAnswer},
                                                                {"correct", FieldKind::kCorrect},
                                                                {"comment", FieldKind::kComment}};
  const auto field = kFields.find(lower);
  if (field == kFields.end()) {
    Problem(lineNumber, "unknown field " + QuotedFromFile(std::string(key) + ":") +
                            "; the fields are line:, answer:, correct: and comment:");
    return;
  }
  if (key != lower) {
    Problem(lineNumber, "field names are written in lower case: " + QuotedFromFile(lower + ":"));
  }
  AddField(field->second, lineNumber, text);
}

void VolumeParser::Header(int lineNumber, std::string_view rest) {
  CloseBlock();
  const std::size_t start = rest.find_first_not_of(" \t");
  const std::size_t end = rest.find_last_not_of(" \t");
  const std::string_view digits =
      start == std::string_view::npos ? std::string_view{} : rest.substr(start, end - start + 1);
  Block block;
  block.headerLine = lineNumber;
  const bool numeric = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
  if (!numeric) {
    Problem(lineNumber,
            "a question header is \"question\" and the question's number, like "
            "\"question 7\"");
  } else {
    int number = 0;
    for (char digit : digits) number = std::min(number * 10 + (digit - '0'), 1000);
    if (number < 1 || number > kQuestionCount) {
      Problem(lineNumber, "there is no question " + Shown(digits) +
                              ": a volume has exactly 100 questions, numbered 1 to 100");
    } else if (const int first = headerLines_[number - 1]; first != 0) {
      Problem(lineNumber, "question " + std::to_string(number) +
                              " a second time (the first is on line " + std::to_string(first) +
                              "): each number from 1 to 100 comes once, in order");
      block.number = number;
    } else if (expectedNumber_ > kQuestionCount) {
      Problem(lineNumber, "question " + std::to_string(number) +
                              " after question 100: the questions are numbered 1 to 100 in order");
    } else {
      headerLines_[number - 1] = lineNumber;
      if (number != expectedNumber_) {
        Problem(lineNumber, "question " + std::to_string(number) + " where question " +
                                std::to_string(expectedNumber_) +
                                " was expected: the questions are numbered 1 to 100 in order");
      }
      block.number = number;
      expectedNumber_ = number + 1;
    }
  }
  open_ = std::move(block);
}

std::string VolumeParser::Cp437(int lineNumber, std::string_view utf8) {
  std::string text;
  std::string firstProblem;
  std::size_t problemCount = 0;
  for (std::size_t position = 0; position < utf8.size();) {
    const std::size_t start = position;
    // The bytes were checked as UTF-8 before any line was read.
    const char32_t codePoint = *DecodeUtf8(utf8, position);
    if (const std::optional<std::uint8_t> character = Cp437FromUnicode(codePoint)) {
      text += static_cast<char>(*character);
      continue;
    }
    text += '?';
    if (problemCount++ > 0) continue;
    if (codePoint == '\t') {
      firstProblem = "a tab character; use spaces";
    } else if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
      firstProblem = "the control character " + CodePointName(codePoint);
    } else if (IsHiddenCharacter(codePoint)) {
      firstProblem = "the invisible format character " + CodePointName(codePoint) +
                     " has no equivalent in code page 437";
    } else {
      firstProblem = "the character " + QuotedFromFile(utf8.substr(start, position - start)) +
                     " (" + CodePointName(codePoint) + ") has no equivalent in code page 437";
    }
  }
  if (problemCount > 0) {
    if (problemCount > 1) firstProblem += " (and " + std::to_string(problemCount - 1) + " more)";
    Problem(lineNumber, firstProblem);
  }
  return text;
}

void VolumeParser::AddField(FieldKind kind, int lineNumber, std::string_view utf8) {
  if (!open_) {
    Problem(lineNumber,
            "a field before the first question: each question begins with \"question "
            "N\"");
    return;
  }
  Field field{lineNumber, Cp437(lineNumber, utf8)};
  Block& block = *open_;
  switch (kind) {
    case FieldKind::kLine:
      if (!block.answers.empty() || block.comment) {
        Problem(lineNumber, std::string("a question line after the ") +
                                (block.comment ? "comment" : "answers") +
                                ": a question's lines come first");
        block.lineOutOfPlace = true;
      } else if (block.lines.size() == 2) {
        Problem(lineNumber, "a third question line: a question has one or two lines");
      } else {
        block.lines.push_back(std::move(field));
      }
      break;
    case FieldKind::kAnswer:
    case FieldKind::kCorrect:
      if (block.comment) {
        Problem(lineNumber, "an answer after the comment: the comment comes last");
        block.answerOutOfPlace = true;
      } else if (block.answers.size() == 4) {
        Problem(lineNumber, "a fifth answer: a question has two or four answers");
      } else {
        block.answers.push_back({std::move(field), kind == FieldKind::kCorrect});
      }
      break;
    case FieldKind::kComment:
      if (block.comment) {
        Problem(lineNumber, "a second comment: a question has one comment");
      } else {
        block.comment = std::move(field);
      }
      break;
  }
}

void VolumeParser::CheckLength(const Field& field, std::size_t maximum, const std::string& what,
                               std::string_view holder) {
  if (field.text.size() <= maximum) return;
  std::string message = what + " is " + std::to_string(field.text.size()) + " characters long; " +
                        std::string(holder) + " holds at most " + std::to_string(maximum);
  if (field.text.back() == ' ') message += " (it ends in spaces)";
  Problem(field.line, std::move(message));
}

// How a text shows nothing on the board, told after its name, or nothing
// when it shows something.
const char* ShowsNothing(const std::string& text) {
  if (text.empty()) return " is empty";
  // Code page 437's character 255 is the no-break space, as blank as a space.
  return text.find_first_not_of(" \xFF") == std::string::npos ? " holds only spaces" : nullptr;
}

void VolumeParser::CheckBlock(const Block& block) {
  const std::string name = QuestionName(block.number);

  if (block.lines.empty()) {
    if (!block.lineOutOfPlace) {
      Problem(block.headerLine, name + " has no question line: give it a \"line:\"");
    }
  } else {
    if (const char* nothing = ShowsNothing(block.lines[0].text))
      Problem(block.lines[0].line, "line 1 of " + name + nothing);
    if (block.lines.size() == 2) {
      if (const char* nothing = ShowsNothing(block.lines[1].text)) {
        Problem(block.lines[1].line,
                "line 2 of " + name + nothing + "; leave it out for a one-line question");
      }
    }
  }
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    CheckLength(block.lines[i], kQuestionLineMax, "line " + std::to_string(i + 1) + " of " + name,
                "a question line");
  }

  for (std::size_t i = 0; i < block.answers.size(); ++i) {
    const Field& answer = block.answers[i].field;
    const std::string what = "answer " + std::to_string(i + 1) + " of " + name;
    if (const char* nothing = ShowsNothing(answer.text)) Problem(answer.line, what + nothing);
    CheckLength(answer, kAnswerMax, what, "an answer");
  }
  CheckAnswerSet(block, name);

  if (!block.comment) {
    Problem(block.headerLine, name + " has no comment: every question needs a \"comment:\"");
  } else {
    if (const char* nothing = ShowsNothing(block.comment->text))
      Problem(block.comment->line, "the comment of " + name + nothing);
    CheckLength(*block.comment, kCommentMax, "the comment of " + name, "a comment");
  }
}

// The number of answers and which is marked correct.
void VolumeParser::CheckAnswerSet(const Block& block, const std::string& name) {
  const std::size_t count = block.answers.size();
  const int position =
      block.number > 0 ? CorrectAnswerFor(static_cast<std::int16_t>(block.number)) : 0;
  // An answer refused after the comment would have come after these: it
  // changes their number, not where the one marked correct stands.
  const bool whole = !block.answerOutOfPlace;
  if (whole && count != 2 && count != 4) {
    Problem(block.headerLine,
            name + " has " + (count == 0 ? "no answers" : Plural(count, "answer")) +
                ": a question has two or four (answers 3 and 4 both present or both absent)");
  }
  if (whole && count == 2 && position > 2) {
    Problem(block.headerLine, name +
                                  " has two answers, but only questions 1 to 50 may have two: "
                                  "its correct answer must be answer " +
                                  std::to_string(position));
  }

  std::vector<std::size_t> marked;
  for (std::size_t i = 0; i < count; ++i) {
    if (block.answers[i].correct) marked.push_back(i + 1);
  }
  const std::string rule = position > 0 ? " (" + RangeFor(position) +
                                              " have their correct answer at position " +
                                              std::to_string(position) + ")"
                                        : "";
  if (marked.empty()) {
    if (whole && count > 0) {
      Problem(block.headerLine,
              name + " marks no answer as correct: write " +
                  (position > 0 ? "answer " + std::to_string(position) : "its correct answer") +
                  " as \"correct:\"" + rule);
    }
  } else if (marked.size() > 1) {
    Problem(block.answers[marked[1] - 1].field.line,
            name + " marks more than one answer as correct" +
                (position > 0 ? "; only answer " + std::to_string(position) + " is" + rule : ""));
  } else if (marked.size() == 1 && position > 0 &&
             marked[0] != static_cast<std::size_t>(position) &&
             (!whole || static_cast<std::size_t>(position) <= count)) {
    Problem(block.answers[marked[0] - 1].field.line,
            "answer " + std::to_string(marked[0]) + " of " + name +
                " is marked correct, but its correct answer must be answer " +
                std::to_string(position) + rule);
  }
}

void VolumeParser::CloseBlock() {
  if (open_) {
    checkingBlock_ = true;
    CheckBlock(*open_);
    checkingBlock_ = false;
    blocks_.push_back(std::move(*open_));
    open_.reset();
  }
  Flush();
}

void VolumeParser::Flush() {
  std::stable_sort(blockProblems_.begin(), blockProblems_.end(),
                   [](const VolumeProblem& a, const VolumeProblem& b) { return a.line < b.line; });
  for (VolumeProblem& problem : blockProblems_) {
    if (problems_.size() == kMaxListedProblems) break;
    problems_.push_back(std::move(problem));
  }
  blockProblems_.clear();
}

VolumeReading VolumeParser::Finish(int lastLine) {
  CloseBlock();
  if (blocks_.empty()) {
    Problem(0,
            "the file has no questions; a volume has 100, from \"question 1\" to \"question 100\"");
  } else if (expectedNumber_ <= kQuestionCount) {
    Problem(lastLine,
            (expectedNumber_ == kQuestionCount
                 ? "question 100 is missing"
                 : "questions " + std::to_string(expectedNumber_) + " to 100 are missing") +
                ": a volume has exactly 100 questions");
  }
  Flush();

  VolumeReading reading;
  reading.problems = std::move(problems_);
  reading.unlistedProblems = found_ - reading.problems.size();
  if (!reading.problems.empty()) return reading;

  // Without problems there are exactly the blocks 1 to 100, in order.
  std::size_t total = 0;
  for (const Block& block : blocks_) {
    for (const Field& line : block.lines) total += line.text.size();
    for (const Answer& answer : block.answers) total += answer.field.text.size();
    total += block.comment->text.size();
  }
  auto storage = std::make_unique<char[]>(total);
  char* next = storage.get();
  const auto keep = [&next](const std::string& text) {
    std::copy(text.begin(), text.end(), next);
    const std::string_view kept(next, text.size());
    next += text.size();
    return kept;
  };
  QuestionVolume volume{};
  for (std::size_t n = 0; n < blocks_.size(); ++n) {
    const Block& block = blocks_[n];
    QuestionEntry& entry = volume[n];
    entry.line1 = keep(block.lines[0].text);
    if (block.lines.size() == 2) entry.line2 = keep(block.lines[1].text);
    for (std::size_t a = 0; a < block.answers.size(); ++a)
      entry.answers[a] = keep(block.answers[a].field.text);
    entry.comment = keep(block.comment->text);
  }
  reading.volume.emplace(std::move(storage), volume);
  return reading;
}

VolumeReading FileProblem(std::string message) {
  VolumeReading reading;
  reading.problems.push_back({0, std::move(message)});
  return reading;
}

// Where UTF-8 decoding first fails, as a problem; nothing when all is valid.
std::optional<VolumeProblem> FindInvalidUtf8(std::string_view bytes) {
  int line = 1;
  int column = 1;
  for (std::size_t position = 0; position < bytes.size();) {
    const std::size_t start = position;
    const std::optional<char32_t> codePoint = DecodeUtf8(bytes, position);
    if (!codePoint) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[start]));
      return VolumeProblem{line, "not UTF-8 text: byte " + std::string(byte) + " at column " +
                                     std::to_string(column) +
                                     " begins no valid UTF-8 character; save the file as UTF-8"};
    }
    if (*codePoint == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::nullopt;
}

std::string OverSizeMessage(std::uintmax_t size) {
  return "the file is " + std::to_string(size) + " bytes long; a volume file is at most 1 MiB (" +
         std::to_string(kMaxVolumeFileBytes) + " bytes)";
}

std::string CannotBeRead(int error) {
  return "cannot be read (" + std::string(std::strerror(error)) + ")";
}

std::string NotARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory, not a volume file";
  const char* kind = S_ISFIFO(mode)                   ? "a named pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "a special file";
  return std::string(kind) + ", not a regular file; a volume is read from a regular file only";
}

// A file whose line ends are mostly a carriage return alone reads as one
// long line; its author is told why instead of being told that the file
// has no questions.
bool EndsLinesInCarriageReturns(std::string_view bytes) {
  std::size_t loneReturns = 0;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos;
       at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') ++loneReturns;
  }
  return loneReturns > static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

}  // namespace

VolumeReading ParseVolume(std::string_view bytes) {
  if (bytes.empty()) return FileProblem("the file is empty");
  if (bytes.size() > kMaxVolumeFileBytes) return FileProblem(OverSizeMessage(bytes.size()));
  if (bytes.find('\0') != std::string_view::npos) {
    return FileProblem("a binary file (it holds NUL bytes), not a volume text");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (auto invalid = FindInvalidUtf8(bytes)) {
    VolumeReading reading;
    reading.problems.push_back(std::move(*invalid));
    return reading;
  }
  if (EndsLinesInCarriageReturns(bytes)) {
    return FileProblem(
        "the lines end in a carriage return (CR) alone; save the file with LF or CR LF line ends");
  }

  VolumeParser parser;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    parser.Line(++lineNumber, bytes.substr(start, end - start));
    start = end + 1;
  }
  return parser.Finish(lineNumber);
}

VolumeReading ReadVolumeFile(const std::string& path) {
  // Opened without waiting, so that a named pipe without a writer is
  // refused at once instead of blocking; the kind is told by the open file
  // itself, which cannot be swapped for another after the check.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    const int openError = errno;
    if (openError == ENOENT) return FileProblem("no such file");
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      return FileProblem(NotARegularFile(status.st_mode));
    return FileProblem(CannotBeRead(openError));
  }
  struct stat status {};
  if (fstat(file, &status) != 0) {
    const int statError = errno;
    close(file);
    return FileProblem(CannotBeRead(statError));
  }
  if (!S_ISREG(status.st_mode)) {
    close(file);
    return FileProblem(NotARegularFile(status.st_mode));
  }
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxVolumeFileBytes) {
    close(file);
    return FileProblem(OverSizeMessage(static_cast<std::uintmax_t>(status.st_size)));
  }
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);

  // One byte past the limit tells a file that grew past it (or one whose
  // size is not known beforehand, like those in /proc) from a full one.
  std::string bytes(kMaxVolumeFileBytes + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t count = read(file, bytes.data() + got, bytes.size() - got);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int readError = errno;
      close(file);
      return FileProblem(CannotBeRead(readError));
    }
    got += static_cast<std::size_t>(count);
  }
  close(file);
  if (got > kMaxVolumeFileBytes) {
    return FileProblem("the file is over 1 MiB long; a volume file is at most 1 MiB (" +
                       std::to_string(kMaxVolumeFileBytes) + " bytes)");
  }
  bytes.resize(got);
  return ParseVolume(bytes);
}

std::string FormatProblem(std::string_view fileName, const VolumeProblem& problem) {
  std::string text = ShownFileName(fileName);
  if (problem.line > 0) text += ":" + std::to_string(problem.line);
  return text + ": " + problem.message;
}

std::vector<std::string> DescribeProblems(std::string_view fileName, const VolumeReading& reading) {
  std::vector<std::string> lines;
  for (const VolumeProblem& problem : reading.problems)
    lines.push_back(FormatProblem(fileName, problem));
  if (reading.unlistedProblems > 0) {
    lines.push_back(ShownFileName(fileName) + ": " +
                    Plural(reading.unlistedProblems, "more problem") + " not listed");
  }
  return lines;
}

std::string WriteVolume(const QuestionVolume& volume) {
  const auto utf8 = [](std::string_view text) {
    std::string converted;
    for (char character : text) converted += Cp437ToUtf8(static_cast<std::uint8_t>(character));
    return converted;
  };
  std::string out =
      "# A Zarn Trivia question volume: 100 questions, numbered 1 to 100.\n"
      "# Each question has one or two \"line:\" fields, two or four answers and a\n"
      "# comment. Its correct answer is written \"correct:\", the others \"answer:\".\n"
      "# The correct answer stands first in questions 1 to 25, second in 26 to 50,\n"
      "# third in 51 to 75 and fourth in 76 to 100; only questions 1 to 50 may have\n"
      "# two answers. See zarn-trivia(6) for the whole format.\n";
  for (int n = 1; n <= kQuestionCount; ++n) {
    const QuestionEntry& entry = volume[n - 1];
    out += "\nquestion " + std::to_string(n) + "\n";
    out += "line: " + utf8(entry.line1) + "\n";
    if (!entry.line2.empty()) out += "line: " + utf8(entry.line2) + "\n";
    const int correct = CorrectAnswerFor(static_cast<std::int16_t>(n));
    for (int a = 1; a <= 4; ++a) {
      const std::string_view answer = entry.answers[a - 1];
      if (a > 2 && answer.empty()) continue;
      out += (a == correct ? "correct: " : "answer: ") + utf8(answer) + "\n";
    }
    out += "comment: " + utf8(entry.comment) + "\n";
  }
  return out;
}
