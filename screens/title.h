#pragma once

// Where the key prompt stands on the bottom row, on the title and under the
// instructions alike; the headless run knows the title at its prompt by it.
inline constexpr int kKeyPromptColumn = 32;

// The title animation, then the instructions screen.
void ShowTitle();
