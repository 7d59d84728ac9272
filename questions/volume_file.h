#pragma once

// Question volumes as text files a quiz author writes in an editor: UTF-8
// text whose characters all exist in code page 437, one block of fields per
// question (docs/volume-format.md). Reading a file checks every rule the
// game relies on and reports every problem at once; nothing is cut, filled
// in or guessed, so a file either loads whole or not at all.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/question_bank.h"

inline constexpr std::size_t kMaxVolumeFileBytes = 1024 * 1024;
// Beyond this many, problems are counted but not listed: a file that is
// wrong throughout says so in the first screenful.
inline constexpr std::size_t kMaxListedProblems = 50;

// A loaded volume and the code-page-437 texts its entries point into. The
// texts live on the heap, so moving a VolumeText keeps the entries valid;
// keep it alive as long as the game may read the volume.
class VolumeText {
 public:
  VolumeText(std::unique_ptr<char[]> storage, const QuestionVolume& volume)
      : storage_(std::move(storage)), volume_(volume) {}
  const QuestionVolume& Volume() const { return volume_; }

 private:
  std::unique_ptr<char[]> storage_;
  QuestionVolume volume_;
};

struct VolumeProblem {
  int line = 0;  // 1-based; 0 for a problem of the file as a whole
  std::string message;
};

struct VolumeReading {
  std::optional<VolumeText> volume;     // only when there is no problem
  std::vector<VolumeProblem> problems;  // in line order, at most kMaxListedProblems
  std::size_t unlistedProblems = 0;
};

// Reads a volume from the bytes of a file.
VolumeReading ParseVolume(std::string_view bytes);

// Reads a volume file; a file that cannot be read, or that is not a regular
// file (a named pipe, a device), gets one problem.
VolumeReading ReadVolumeFile(const std::string& path);

// "FILE:LINE: message", or "FILE: message" for the file as a whole; the
// file's name is shown as ShownFileName shows it.
std::string FormatProblem(std::string_view fileName, const VolumeProblem& problem);

// Every line to show for a failed reading: the listed problems and, when
// some were left out, a last line that counts them.
std::vector<std::string> DescribeProblems(std::string_view fileName, const VolumeReading& reading);

// The volume in the file format, as UTF-8; ParseVolume reads it back into
// the same texts.
std::string WriteVolume(const QuestionVolume& volume);
