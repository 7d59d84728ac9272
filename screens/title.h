#pragma once

// The title animation, then the instructions screen.
void ShowTitle();
