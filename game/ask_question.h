#pragma once

// The first half of a turn: the next unasked question and its answers.
void AskQuestion();
