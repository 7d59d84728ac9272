#!/usr/bin/env bash
# One end-to-end case of the window: the real program with --window on a
# private Xvfb display with a window manager (openbox), keys typed with
# xdotool, the window grabbed with ImageMagick's import and compared pixel
# for pixel with the frame the program drew (ZARN_WINDOW_FRAME); and the
# case no-display, where there is none to open the window on.
#
# Usage: run_window_e2e.sh PROGRAM WINDOW_COMPARE CLOSE_WINDOW CASE
# Exits 77 (skipped) where Xvfb, xdotool or import is missing.
set -euo pipefail

program=$1 compare=$2 closer=$3 case=$4
for tool in Xvfb xdotool import openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/install-deps test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED ($case): $*" >&2
  [[ -s $work/out ]] && { echo "program's output:" >&2; cat "$work/out" >&2; }
  exit 1
}

# No display to open the window on, none at all or one that does not answer:
# a message and status 1, not a game in a window no one sees.
if [[ $case == no-display ]]; then
  number=4000
  while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
  dead=:$number
  for display in unset "$dead"; do
    if [[ $display == unset ]]; then
      launch=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
      expected="cannot open its window: no display (DISPLAY is not set)"
    else
      launch=(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display")
      expected="cannot open its window: the display '$display' does not answer"
    fi
    status=0
    "${launch[@]}" timeout 10 "$program" --window --mute </dev/null >"$work/out" 2>&1 || status=$?
    [[ $status == 1 ]] || fail "with the display $display the program ended with status $status"
    [[ $(head -n1 "$work/out") == "zarn-trivia $expected" ]] ||
      fail "with the display $display the program said something else"
  done
  echo "ok: no display, a clear message and status 1"
  exit 0
fi

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.05; done

frame=$work/frame.png
# As the desktop entry starts it, or with --window.
if [[ $case == desktop ]]; then
  desktop_entry=$(dirname "$0")/../../packaging/zarn-trivia.desktop
  exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry")
  [[ $exec_line == "/usr/games/zarn-trivia --window" ]] || fail "the desktop entry runs '$exec_line'"
  # No terminal and a display: the window without --window, and the tint a
  # launcher may pass with it taken.
  arguments=(--mute --tint amber)
else
  arguments=(--window --mute)
fi
ZARN_WINDOW_FRAME=$frame "$program" "${arguments[@]}" </dev/null >"$work/out" 2>&1 &
game=$!
pids+=("$game")
window=$(timeout 10 xdotool search --sync --name '^ZARN TRIVIA - VOLUME I$' | head -n1) ||
  fail "no window appeared"
# The window has the keyboard before each key: the window manager, which
# may still be starting as the window appears, can take the focus from it.
focus() {
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
    timeout 5 xdotool windowfocus --sync "$window"
}
focus

keys() {
  focus
  xdotool key --clearmodifiers "$@"
}

# The grab matches the frame drawn last before it or the one drawn while it
# was taken (a blinking cursor may turn during a slow grab); a few tries, as
# the window may be between a draw and the writing of its frame.
matches() {
  local why
  for _ in $(seq 20); do
    sleep 0.2
    [[ -s $frame ]] || continue
    cp "$frame" "$work/before.png"
    import -window "$window" "PNG24:$work/grab.png" 2>/dev/null || continue
    cp "$frame" "$work/after.png"
    why=$("$compare" "$work/grab.png" "$work/before.png" "$@" 2>&1) && return 0
    "$compare" "$work/grab.png" "$work/after.png" "$@" >/dev/null 2>&1 && return 0
  done
  cp "$work/grab.png" "$case-grab.png" 2>/dev/null || true
  cp "$frame" "$case-frame.png" 2>/dev/null || true
  fail "$why (kept as $case-grab.png and $case-frame.png)"
}

size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

# Waits a few seconds at most for the window to take the size given.
sized() {
  for _ in $(seq 50); do
    [[ $(size) == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Waits for the program to end and checks its exit status.
ends_with() {
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the program is still running"
  local status=0
  wait "$game" || status=$?
  [[ $status -eq $1 ]] || fail "exit status $status, expected $1"
}

# From the display prompt (the key given) through the title, the
# instructions and the ordering screen (4 s before its key counts) to the
# board.
to_board() {
  keys "$1"
  sleep 1
  keys x
  sleep 1
  keys y
  sleep 5
  keys space
  sleep 1
}

readonly magenta=aa00aa black=000000

case $case in
  play)
    # The answer prompt flashes too fast for a grab to meet its frame: the
    # board is compared once the answer has been judged.
    to_board c
    cp "$frame" "$work/question.png"
    keys 1
    sleep 1.5
    matches --border "$magenta"
    cmp -s "$frame" "$work/question.png" && fail "the answer changed nothing on the screen"
    "$closer" "$window"
    ends_with 255
    ;;
  keys)
    # M chooses the monochrome monitor: no border colour.
    to_board m
    matches --border "$black"
    # Ctrl-C breaks off; the last screen stays until a key.
    keys ctrl+c
    sleep 0.5
    matches
    kill -0 "$game" 2>/dev/null || fail "the window did not stay after the break"
    keys space
    ends_with 255
    ;;
  close | desktop)
    matches
    "$closer" "$window"
    ends_with 255
    ;;
  destroyed)
    # Destroyed by another client: it ends as a close does, without the
    # display's error.
    matches
    xdotool windowclose "$window"
    ends_with 255
    grep -q "X Error" "$work/out" && fail "the display's error was printed"
    ;;
  terminate)
    # Told to end, it ends by that signal, as in the terminal.
    matches
    kill -TERM "$game"
    ends_with 143
    ;;
  resize)
    matches
    xdotool windowsize --sync "$window" 800 500
    [[ $(size) == 800x500 ]] || fail "the window is $(size), not 800x500"
    matches
    xdotool windowsize --sync "$window" 700 900
    matches
    "$closer" "$window"
    ends_with 255
    ;;
  fullscreen)
    matches
    before=$(size)
    keys F11
    sized 1600x1200 || fail "F11 left the window at $(size), not full screen"
    matches
    keys alt+Return
    sized "$before" || fail "Alt+Enter left the window at $(size), not $before"
    matches
    "$closer" "$window"
    ends_with 255
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "passed: $case"
