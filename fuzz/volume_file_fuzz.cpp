// Any bytes go to the volume reader. It must either load a volume that
// keeps every rule, or give between 1 and the listed maximum of problems in
// line order, each on a line of the input; and a loaded volume must write
// back into a text that reads into the same volume.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "questions/volume_file.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckProblems(std::string_view bytes, const VolumeReading& reading) {
  Require(!reading.problems.empty());
  Require(reading.problems.size() <= kMaxListedProblems);
  Require(reading.unlistedProblems == 0 || reading.problems.size() == kMaxListedProblems);
  const long lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
  // Problems of the file as a whole (line 0) come after those of its lines.
  int previous = 0;
  for (std::size_t i = 0; i < reading.problems.size(); ++i) {
    const VolumeProblem& problem = reading.problems[i];
    Require(!problem.message.empty());
    Require(problem.line <= lines);
    if (problem.line == 0) {
      Require(i + 1 == reading.problems.size());
    } else {
      Require(problem.line >= previous);
      previous = problem.line;
    }
  }
}

void CheckVolume(const QuestionVolume& volume) {
  for (int n = 1; n <= kQuestionCount; ++n) {
    const QuestionEntry& entry = volume[n - 1];
    Require(!entry.line1.empty() && entry.line1.size() <= kQuestionLineMax);
    Require(entry.line2.size() <= kQuestionLineMax);
    Require(!entry.answers[0].empty() && !entry.answers[1].empty());
    Require(entry.answers[2].empty() == entry.answers[3].empty());
    Require(!entry.answers[2].empty() || n <= 50);
    for (std::string_view answer : entry.answers) Require(answer.size() <= kAnswerMax);
    Require(!entry.comment.empty() && entry.comment.size() <= kCommentMax);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const VolumeReading reading = ParseVolume(bytes);
  if (!reading.volume) {
    CheckProblems(bytes, reading);
    return 0;
  }
  Require(reading.problems.empty());
  const QuestionVolume& volume = reading.volume->Volume();
  CheckVolume(volume);
  const VolumeReading again = ParseVolume(WriteVolume(volume));
  Require(again.volume.has_value());
  for (int n = 0; n < kQuestionCount; ++n) {
    const QuestionEntry& before = volume[n];
    const QuestionEntry& after = again.volume->Volume()[n];
    Require(before.line1 == after.line1 && before.line2 == after.line2 &&
            before.answers == after.answers && before.comment == after.comment);
  }
  return 0;
}
