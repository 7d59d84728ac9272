#pragma once

// What a page's keydown event means as a PC key. Pure, so the tests read it
// without a browser.

#include <string_view>

#include "platform/platform.h"

// A keydown as the page sees it: the event's `key` (its name, or the
// character it types), its `code` (the physical key) and the shift keys.
struct DomKeyEvent {
  std::string_view key;
  std::string_view code;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

struct WebInput {
  enum class Kind {
    kNone,  // not a key of the game: the browser keeps it
    kKey,
    kBreak,  // Ctrl-C, Ctrl-Break
  };
  Kind kind = Kind::kNone;
  Key key;
  friend bool operator==(const WebInput&, const WebInput&) = default;
};

// The PC key a keydown gives: characters (code page 437), or a key without a
// character with its PC key code, with the Shift, Ctrl and Alt variants the
// PC's keyboard gave. Browser and system shortcuts (Meta, Ctrl with Shift,
// plain F11 for full screen, Ctrl with minus for zooming out), lone shift
// keys and keys the PC lacked give kNone.
WebInput PcInputOf(const DomKeyEvent& event);
