#pragma once

// Text that comes from outside the program (a file, an argument, the
// environment) as a message shows it.

#include <cstddef>
#include <string>
#include <string_view>

// Whether a character would act on the terminal, or hide or reorder the text
// around it, instead of showing as itself: the C0 and C1 controls, DEL, and
// the invisible format characters (bidirectional overrides like U+202E,
// zero-width characters, the line and paragraph separators).
bool IsHiddenCharacter(char32_t codePoint);

// The text as a message shows it: every hidden character, and every byte that
// begins no valid UTF-8 character, as "?", so that nothing a message quotes
// reaches the terminal raw. A text longer than maxBytes is cut after its last
// whole character within them and ends in "...".
std::string ShownText(std::string_view text, std::size_t maxBytes = std::string_view::npos);

// A command-line argument (an option or its value), or a value from the
// environment (TERM, DISPLAY), as a message shows it: either may hold
// anything, megabytes included, so a long one is cut as ShownText cuts it,
// short enough for a message of a line or so.
std::string ShownArgument(std::string_view text);

// A file's name as a message shows it: whole up to two lines or so, which
// holds the deep paths of real folders; a longer one keeps its end, which
// names the file, and begins with "...".
std::string ShownFileName(std::string_view name);
