#include "console/monitor.h"

PcLook PcLookOf(Attribute attribute, bool colourTextMode) {
  PcLook look{attribute.Foreground(), attribute.Background(), attribute.Blink(), false};
  if (colourTextMode) return look;
  const int foreground = attribute.Foreground();
  look.underline = (foreground & 7) == 1;
  look.background = attribute.Background() == 7 ? 7 : 0;
  look.foreground = foreground == 0 ? 0 : (foreground >= 9 ? 15 : 7);
  return look;
}
