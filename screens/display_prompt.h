#pragma once

// Asks for the display kind, seeds and stirs the random generator.
void ChooseDisplay();
