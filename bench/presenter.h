#pragma once

// Restores the terminal the presenter benchmarks drew on, and standard input
// and output with it; safe to call when they never ran.
void ClosePresenter();
