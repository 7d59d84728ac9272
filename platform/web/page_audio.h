#pragma once

// The speaker as the page's audio output plays it: the tone stream that
// the output pulls samples from, opened at the player's first key (browsers
// allow sound only after a gesture) so that every tone from that key on is
// heard, and paused while the speaker is silent, so that an idle page asks
// nothing of its main thread, and soon nothing of the audio thread. Pure, so the tests play it on a
// clock of their own.

#include <optional>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "platform/sound/tone_renderer.h"

class PageAudio {
 public:
  // After this long without a sound the output is paused. Longer than any
  // rest within one of the game's sounds, so a sound is never re-aligned.
  static constexpr Micros kIdleTime = 500'000;

  explicit PageAudio(int level = kDefaultSpeakerLevel) : level_(level) {}

  // The output opened, at the key that allowed it.
  void Open(int sampleRate, Micros openedAt);

  // A tone change (hz 0: a stop); answers true when it asks the paused
  // output to play again.
  bool ToneChange(int hz, Micros at);

  // Fills the samples the output asks for at `now`, from -1 to 1; answers
  // false when the speaker has been silent for kIdleTime: the output then
  // pauses (out is silence) until ToneChange asks for it again.
  bool Fill(Micros now, std::span<float> out);

 private:
  int level_;
  int sampleRate_ = 0;
  std::optional<ToneStream> stream_;
  bool paused_ = false;
  int lastHz_ = 0;
  Micros lastChangeAt_ = 0;
  std::vector<std::int16_t> samples_;
};
