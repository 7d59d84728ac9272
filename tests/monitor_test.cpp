#include "console/monitor.h"

#include <gtest/gtest.h>

// The attribute byte: blink in bit 7, the background in bits 4 to 6, the
// foreground in bits 0 to 3; a colour monitor underlines nothing, blue
// included.
TEST(Monitor, ColourMonitorShowsTheAttributeAsItIs) {
  struct Case {
    std::uint8_t attribute;
    PcLook look;
  };
  constexpr Case kCases[] = {
      {0x1E, {14, 1, false, false}},  // yellow on blue
      {0x8F, {15, 0, true, false}},   // blinking white on black
      {0x70, {0, 7, false, false}},   // black on light grey
      {0x01, {1, 0, false, false}},   // blue on black
      {0xF9, {9, 7, true, false}},    // blinking light blue on light grey
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PcLookOf(Attribute{c.attribute}, true), c.look)
        << "attribute 0x" << std::hex << int{c.attribute};
  }
}

// Every foreground on a black background: black stays black, the dim
// colours and dark grey are normal, the bright ones bright; blue and light
// blue are underlined.
TEST(Monitor, MonochromeMonitorKnowsBlackNormalAndBrightAndUnderlinesBlue) {
  struct Expected {
    int foreground;
    bool underline;
  };
  constexpr Expected kByForeground[16] = {{0, false},  {7, true},   {7, false},  {7, false},
                                          {7, false},  {7, false},  {7, false},  {7, false},
                                          {7, false},  {15, true},  {15, false}, {15, false},
                                          {15, false}, {15, false}, {15, false}, {15, false}};
  for (int foreground = 0; foreground < 16; ++foreground) {
    const PcLook look = PcLookOf(Attribute::Of(foreground, 0, false), false);
    EXPECT_EQ(look.foreground, kByForeground[foreground].foreground) << "foreground " << foreground;
    EXPECT_EQ(look.underline, kByForeground[foreground].underline) << "foreground " << foreground;
    EXPECT_EQ(look.background, 0);
    EXPECT_FALSE(look.blink);
  }
}

TEST(Monitor, MonochromeMonitorLightsOnlyALightGreyBackgroundAndKeepsTheBlink) {
  for (int background = 0; background < 8; ++background) {
    const PcLook look = PcLookOf(Attribute::Of(0, background, true), false);
    EXPECT_EQ(look.background, background == 7 ? 7 : 0) << "background " << background;
    EXPECT_TRUE(look.blink);
  }
}

TEST(Monitor, PaletteIsTheVgaTextPalette) {
  EXPECT_EQ(kPaletteRgb[0], 0x000000u);
  EXPECT_EQ(kPaletteRgb[1], 0x0000AAu);
  EXPECT_EQ(kPaletteRgb[6], 0xAA5500u);
  EXPECT_EQ(kPaletteRgb[7], 0xAAAAAAu);
  EXPECT_EQ(kPaletteRgb[8], 0x555555u);
  EXPECT_EQ(kPaletteRgb[14], 0xFFFF55u);
  EXPECT_EQ(kPaletteRgb[15], 0xFFFFFFu);
}
