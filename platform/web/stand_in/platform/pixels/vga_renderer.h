#pragma once

// THROWAWAY stand-in for the pixel renderer, built only while
// platform/pixels/ is missing; deleted once the real one lands.

#include <cstdint>
#include <span>

#include "console/screen.h"
#include "platform/platform.h"

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextWidth = kScreenColumns * kCellWidth;
inline constexpr int kTextHeight = kScreenRows * kCellHeight;
inline constexpr int kBorderWidth = 8;
inline constexpr int kBorderHeight = 8;
inline constexpr int kImageWidth = kTextWidth + 2 * kBorderWidth;
inline constexpr int kImageHeight = kTextHeight + 2 * kBorderHeight;

enum class Tint { kWhite, kGreen, kAmber };
struct RenderSettings {
  bool noFlash = false;
  Tint tint = Tint::kWhite;
};

bool BlinkPhaseOn(Micros time);
bool CursorPhaseOn(Micros time);
Micros NextPhaseChange(Micros time);

void Render(const Screen& screen, Micros time, const RenderSettings& settings,
            std::span<std::uint32_t> out);
