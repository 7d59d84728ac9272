#!/usr/bin/env bash
# End-to-end cases of the real program in a real terminal: each case starts
# zarn-trivia in the pane of a private tmux server of a fixed size, types
# with send-keys and reads the screen back with capture-pane.
#
#   run_e2e.sh PROGRAM CASE
#
# Exits 0 when the case holds, 1 when it fails (showing the pane), and 77,
# which ctest reports as skipped, when tmux or a UTF-8 locale is missing.
# Every wait polls the pane until a deadline; nothing sleeps for long.
set -u

if [[ $# -ne 2 ]]; then
  echo "usage: $0 PROGRAM CASE" >&2
  exit 2
fi
program=$(realpath "$1")
case_name=$2

if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipping the end-to-end case $case_name"
  exit 77
fi
# Positions on the screen are counted in characters, and the frames are not
# ASCII: the script reads the pane in UTF-8.
if [[ $(LC_ALL=C.UTF-8 bash -c 'frame="│"; echo ${#frame}' 2>/dev/null) != 1 ]]; then
  echo "no C.UTF-8 locale: skipping the end-to-end case $case_name"
  exit 77
fi
export LC_ALL=C.UTF-8

work=$(mktemp -d "${TMPDIR:-/tmp}/zarn-e2e.XXXXXX")
starts=0
socket="zarn-e2e-$$-$starts"
cleanup() {
  tmux -L "$socket" kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

t() { tmux -u -L "$socket" -f /dev/null "$@"; }

# What runs in the pane: the terminal modes noted before and after the game,
# the game's process id (for the signal cases) and its exit status, then a
# marker line where the shell prompt would stand. The pane stays a while for
# the screen to be read.
cat >"$work/pane" <<'EOF'
#!/usr/bin/env bash
work=$1
shift
ulimit -c 0
if [[ -n ${ZARN_E2E_UNSET:-} ]]; then unset "$ZARN_E2E_UNSET" ZARN_E2E_UNSET; fi
if [[ -n ${ZARN_E2E_STTY:-} ]]; then stty $ZARN_E2E_STTY; fi
stty -a >"$work/stty-before"
bash -c 'echo $$ >"$0/pid"; exec "$@"' "$work" "$@"
status=$?
stty -a >"$work/stty-after"
printf 'EXIT=%s\n' "$status"
echo "$status" >"$work/status"
exec sleep 120
EOF
chmod +x "$work/pane"

fail() {
  echo "FAIL [$case_name]: $*"
  echo "--- the pane:"
  t capture-pane -p -t game 2>/dev/null
  exit 1
}

# start_server WIDTH HEIGHT COMMAND...: a new server of that size with the
# command in its pane, xterm-256color in UTF-8 unless the command's env
# arguments say otherwise.
start_server() {
  local width=$1 height=$2
  shift 2
  t kill-server >/dev/null 2>&1
  # A server just told to exit may still hold its socket; a new one gets a
  # socket of its own.
  starts=$((starts + 1))
  socket="zarn-e2e-$$-$starts"
  rm -f "$work/status" "$work/pid" "$work/stty-before" "$work/stty-after"
  t new-session -d -s game -x "$width" -y "$height" \
    env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$@" || fail "tmux could not start"
}

# start_game WIDTH HEIGHT [env arguments...]: the game in the pane.
start_game() {
  local width=$1 height=$2
  shift 2
  start_server "$width" "$height" "$@" "$work/pane" "$work" "$program"
}

# start_shell WIDTH HEIGHT: an interactive shell in the pane, with job
# control, where run_in_shell starts the game.
start_shell() {
  start_server "$1" "$2" PS1='$ ' bash --norc --noprofile -i
  wait_for "the shell" shows '$'
}
run_in_shell() {
  keys "$work/pane $work $program" Enter
}

screen() { t capture-pane -p -t game; }
screen_with_colours() { t capture-pane -p -e -t game; }
keys() { t send-keys -t game "$@"; }

# text_at COLUMN ROW TEXT: the pane shows TEXT from that position.
text_at() {
  local line
  line=$(screen | sed -n "$2p")
  [[ "${line:$(($1 - 1)):${#3}}" == "$3" ]]
}
shows() { screen | grep -qF -- "$1"; }
row_shows() { screen | sed -n "$1p" | grep -qF -- "$2"; }
not_shows() { ! shows "$1"; }

# wait_for WHAT COMMAND...: polls until the command succeeds.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.05
  done
}

# The terminal's modes as stty -a gives them, the window's size aside: the
# one setting a resize may change.
modes_of() { sed 's/rows [0-9]*; columns [0-9]*;//' "$@"; }

# Waits for the game to end with that exit status and checks that the
# terminal is as it was before.
expect_status() {
  wait_for "the program to end" test -s "$work/status"
  local status
  status=$(cat "$work/status")
  [[ $status == "$1" ]] || fail "exit status $status, expected $1"
  diff <(modes_of "$work/stty-before") <(modes_of "$work/stty-after") ||
    fail "stty -a differs after the end"
  [[ $(t display -p -t game '#{cursor_flag}') == 1 ]] || fail "the cursor is hidden after the end"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# press KEY WHAT COMMAND...: types the key once and polls until the command
# succeeds. A screen empties the keyboard before it takes a key, so a key is
# pressed only once the screen that takes it is seen waiting: a key that is
# lost all the same fails the case.
press() {
  local key=$1 what=$2
  shift 2
  keys "$key"
  wait_for "$key to lead to $what" "$@"
}

# The display prompt is drawn, its block cursor on the C.
display_prompt() {
  text_at 26 12 "Color or Monochrome (C/M)? C" &&
    [[ $(t display -p -t game '#{cursor_x},#{cursor_y}') == "52,11" ]]
}

# The answer prompt flashes its half blocks: the board waits for a key.
answer_awaited() {
  local line
  line=$(screen | sed -n 10p)
  [[ "${line:29:1}" == [▄▌▐▀] ]]
}

# From the display prompt to the ordering screen's key prompt, in colour.
play_to_ordering() {
  wait_for "the display prompt" display_prompt
  press c "the title" not_shows "Color or Monochrome"
  keys x
  wait_for "the instructions" text_at 1 7 "Welcome to Zarn Trivia!"
  keys x
  wait_for "the ordering screen's key prompt" text_at 33 25 " PRESS ANY KEY. "
}

# From the display prompt to the board, in colour.
play_to_board() {
  play_to_ordering
  keys x
  wait_for "the board" text_at 2 10 "Which answer do you choose:"
  wait_for "the answer prompt" answer_awaited
}

case_prompt_break() {
  start_game 80 25
  wait_for "the display prompt with its cursor on the C" display_prompt
  keys C-c
  expect_status 255
  # The last screen stays with the break's ^C over the C, the prompt below.
  text_at 26 12 "Color or Monochrome (C/M)? ^C" || fail "no ^C after the prompt"
  text_at 1 13 "EXIT=255" || fail "the shell prompt does not follow the last screen"
}

case_quit_first_question() {
  start_game 80 25
  play_to_board
  row_shows 2 "Question:   1" || fail "not the first question"
  # A cursor key has no character: it reads as Esc, opens the confirmation
  # and its pending code does not answer it.
  press Up "the quit confirmation" text_at 23 21 "Are you sure you want to quit (Y/N)? "
  text_at 30 10 "Q" || fail "the cursor key is not echoed as Q"
  keys n
  wait_for "the confirmation to go" not_shows "Are you sure"
  wait_for "the answer prompt again" answer_awaited
  row_shows 2 "Question:   1" || fail "the game moved on"
  press q "the quit confirmation" text_at 23 21 "Are you sure you want to quit (Y/N)? "
  keys y
  wait_for "the end screen" text_at 20 7 " You have not yet finished ZARN TRIVIA! "
  shows "With 3 points, your rank is Academy Drop Out!" || fail "not 3 points"
  wait_for "the end screen's key prompt" text_at 26 22 "< Press any key to end game. >"
  keys x
  wait_for "the closing ordering screen" text_at 33 25 " PRESS ANY KEY. "
  text_at 2 6 "If you liked" || fail "not the closing variant"
  keys x
  expect_status 0
  shows "Have a nice day," || fail "the catalogue is not left on the screen"
  screen | grep -A1 -F "Have a nice day," | tail -1 | grep -q '[A-Za-z]' ||
    fail "the author's name does not follow"
}

case_lose_three() {
  start_game 80 25
  play_to_board
  local wrong=0 right=0 question status
  for question in $(seq 1 60); do
    wait_for "question $question" row_shows 2 "$(printf 'Question: %3d' "$question")"
    wait_for "the answer prompt" answer_awaited
    press 1 "the verdict" text_at 26 22 "< Press any key to continue. >"
    if row_shows 20 "Wrong, you lost a credit"; then
      wrong=$((wrong + 1))
    elif row_shows 20 "You got it right"; then
      right=$((right + 1))
    else
      fail "no verdict on row 20"
    fi
    status=$(screen | sed -n 2p)
    if row_shows 20 "and you lost the game"; then break; fi
    keys x
  done
  [[ $status == *"Bonus Credits:  0"* ]] || fail "the credits are not 0 at the end"
  ((wrong == 3 + right / 10)) || fail "$wrong wrong and $right right answers lost the game"
  keys x
  wait_for "the end screen" text_at 20 7 " You have not yet finished ZARN TRIVIA! "
  shows "With $right points, your rank is" || fail "not $right points"
  keys x
  wait_for "the closing ordering screen" text_at 33 25 " PRESS ANY KEY. "
  keys q
  expect_status 0
}

case_ordering_q() {
  start_game 80 25
  wait_for "the display prompt" display_prompt
  press c "the title" not_shows "Color or Monochrome"
  keys x
  wait_for "the instructions" text_at 1 7 "Welcome to Zarn Trivia!"
  keys x
  wait_for "the ordering screen" text_at 28 1 "► ZARN TRIVIA - VOLUME I ◄"
  local shown_at
  shown_at=$(now_ms)
  keys q # typed during the pause: flushed, it must not end the program
  wait_for "the key prompt" text_at 33 25 " PRESS ANY KEY. "
  (($(now_ms) - shown_at >= 3500)) || fail "the key prompt came before the 4-second pause"
  keys q
  expect_status 0
  # 25 rows, the line the prompt stands on and the one it leaves for the
  # next: the pane scrolled by two.
  text_at 33 23 " PRESS ANY KEY. " || fail "the ordering screen is not left on the screen"
  text_at 1 24 "EXIT=0" || fail "the shell prompt does not follow the last screen"
}

# Every signal that would end the program ends it with the terminal put back
# and the status of that signal.
case_signals() {
  local signal number
  for signal in TERM HUP QUIT USR1 ALRM PIPE RTMIN+3; do
    number=$(kill -l "$signal")
    start_game 80 25
    wait_for "the display prompt" text_at 26 12 "Color or Monochrome (C/M)? C"
    kill "-$signal" "$(cat "$work/pid")"
    expect_status $((128 + number))
    text_at 26 12 "Color or Monochrome (C/M)? C" || fail "SIG$signal: the last screen is gone"
  done
  # A fault, even one sent, ends the program at once: the terminal is put
  # back, the last screen not printed again. (Faults the sanitizers catch
  # themselves end as they say.)
  for signal in TRAP SYS ILL; do
    number=$(kill -l "$signal")
    start_game 80 25
    wait_for "the display prompt" display_prompt
    kill "-$signal" "$(cat "$work/pid")"
    expect_status $((128 + number))
  done
}

# A break sent as a signal is Ctrl-Break: the caret and C, exit status 255.
case_break_signal() {
  start_game 80 25
  wait_for "the display prompt" display_prompt
  kill -INT "$(cat "$work/pid")"
  expect_status 255
  text_at 26 12 "Color or Monochrome (C/M)? ^C" || fail "no ^C after the prompt"
}

# The shell is back as it was while the game is stopped.
stopped_at_shell() {
  [[ $(t display -p -t game '#{alternate_on},#{cursor_flag}') == 0,1 ]] &&
    (($(screen | grep -c 'Stopped') == $1))
}

# Ctrl-Z and a SIGTSTP from outside stop the game and give the shell its
# terminal back; fg brings the screen back as it was.
case_suspend() {
  start_shell 80 25
  run_in_shell
  wait_for "the display prompt" display_prompt
  local before
  before=$(screen_with_colours)
  keys C-z
  wait_for "the shell after Ctrl-Z" stopped_at_shell 1
  keys fg Enter
  wait_for "the prompt again after fg" display_prompt
  [[ $(screen_with_colours) == "$before" ]] || fail "the screen came back different after Ctrl-Z"
  kill -TSTP "$(cat "$work/pid")"
  wait_for "the shell after SIGTSTP" stopped_at_shell 2
  keys fg Enter
  wait_for "the prompt again after the second fg" display_prompt
  [[ $(screen_with_colours) == "$before" ]] || fail "the screen came back different after SIGTSTP"
  press c "the title" not_shows "Color or Monochrome"
  keys C-c
  expect_status 255
}

# stall_in_write: the terminal stops reading (its server is stopped) and
# the game is left waiting in a write. Each resize redraws the whole screen,
# until the terminal's buffer is full and the game waits in write (1 on
# x86-64, 64 on arm64). The server stays stopped; skips the case where
# /proc/PID/syscall cannot show the wait.
stall_in_write() {
  pid=$(cat "$work/pid")
  server=$(t display -p -t game '#{pid}')
  if ! cut -d' ' -f1 "/proc/$pid/syscall" >/dev/null 2>&1; then
    echo "no /proc/PID/syscall to see the game wait in a write: skipping the end-to-end case $case_name"
    exit 77
  fi
  kill -STOP "$server"
  in_write() { [[ $(cut -d' ' -f1 "/proc/$pid/syscall" 2>/dev/null) == @(1|64) ]]; }
  for _ in $(seq 1 100); do
    kill -WINCH "$pid"
    sleep 0.01
    in_write && break
  done
  in_write || {
    kill -CONT "$server"
    fail "the game never waited in a write"
  }
}

process_state() { awk '{print $3}' "/proc/$1/stat" 2>/dev/null; }

# A terminal that stops reading leaves the game in a write; SIGTERM ends it
# all the same, soon, and the terminal is put back.
case_stalled() {
  start_game 80 25
  play_to_ordering
  local pid server waited started
  stall_in_write
  started=$(now_ms)
  kill -TERM "$pid"
  while [[ -e /proc/$pid && $(process_state "$pid") != Z ]]; do
    (($(now_ms) - started < 5000)) || break
    sleep 0.01
  done
  waited=$(($(now_ms) - started))
  kill -CONT "$server"
  echo "the stalled game ended ${waited} ms after SIGTERM"
  ((waited < 3000)) || fail "still running ${waited} ms after SIGTERM"
  expect_status 143
  [[ $(t display -p -t game '#{alternate_on}') == 0 ]] || fail "still on the alternate screen"
}

# A SIGTSTP stops the game soon even while a terminal that stops reading
# holds it in a write: the terminal gets the shell's modes back first, and
# fg brings the whole screen back, the game going on.
case_stalled_suspend() {
  start_shell 80 25
  run_in_shell
  play_to_ordering
  local pid server shell waited started before tty modes
  before=$(screen_with_colours)
  tty=$(t display -p -t game '#{pane_tty}')
  shell=$(t display -p -t game '#{pane_pid}')
  stall_in_write
  # A shell puts its own modes back when its job stops: held, it leaves the
  # game alone to put the shell's back.
  kill -STOP "$shell"
  started=$(now_ms)
  kill -TSTP "$pid"
  until [[ $(process_state "$pid") == T ]]; do
    (($(now_ms) - started < 5000)) || break
    sleep 0.01
  done
  waited=$(($(now_ms) - started))
  modes=$(stty -F "$tty" -a)
  kill -CONT "$shell" "$server"
  echo "the stalled game stopped ${waited} ms after SIGTSTP"
  ((waited < 3000)) || fail "still running ${waited} ms after SIGTSTP"
  modes_of <<<"$modes" | diff <(modes_of "$work/stty-before") - ||
    fail "the stopped game left the terminal in its own modes"
  wait_for "the shell after the stall's SIGTSTP" stopped_at_shell 1
  keys fg Enter
  wait_for "the ordering screen again after fg" text_at 33 25 " PRESS ANY KEY. "
  [[ $(screen_with_colours) == "$before" ]] || fail "the screen came back different after fg"
  press x "the board" text_at 2 10 "Which answer do you choose:"
  keys C-c
  expect_status 255
  # The rest of the write that the stop broke off never reached the shell's
  # screen: the last screen comes right below the line of the job that fg
  # brought back.
  t capture-pane -p -J -S - -t game | sed -n '/^\$ fg$/{n;n;p;q}' | grep -q '^╒' ||
    fail "more than the last screen after fg"
}

# A terminal that reports no size: LINES and COLUMNS give it, however
# large; script(1) records what is sent to a terminal of 70000 rows.
case_unknown_size() {
  start_game 80 25 ZARN_E2E_STTY="rows 0 cols 0" LINES=25 COLUMNS=80
  wait_for "the display prompt" display_prompt
  keys C-c
  expect_status 255
  if ! command -v script >/dev/null; then
    echo "script is not installed: skipping the rest of the end-to-end case $case_name"
    exit 77
  fi
  rm -f "$work/typescript"
  start_server 100 30 ZARN_E2E_STTY="rows 0 cols 0" LINES=70000 COLUMNS=100 \
    "$work/pane" "$work" script -qfec "$program" "$work/typescript"
  wait_for "the display prompt" grep -qsF "(C/M)?" "$work/typescript"
  keys C-c
  expect_status 255
  grep -qaF $'\e[-' "$work/typescript" && fail "a cursor move to a negative row or column"
  grep -qaF $'\e[34989;11H' "$work/typescript" || fail "no move to the screen's rows"
}

# With --no-flash nothing blinks: the triangles around the ordering
# screen's key prompt are steady.
case_no_flash() {
  local flag
  for flag in "" --no-flash; do
    start_server 80 25 "$work/pane" "$work" "$program" $flag
    play_to_ordering
    text_at 32 25 "► PRESS ANY KEY. ◄" || fail "no triangles around the key prompt"
    if [[ -z $flag ]]; then
      screen_with_colours | grep -qF $'\e[5m' || fail "the key prompt's triangles do not blink"
    else
      screen_with_colours | grep -qF $'\e[5m' && fail "--no-flash: the key prompt blinks"
    fi
    keys C-c
    expect_status 255
  done
}

# What the game sends to the terminal, recorded by script(1) between it and
# the pane: the cursor blinks as the PC's did unless nothing may, and the
# terminal is left as it was found (the user's own cursor style, no meta
# mode).
case_terminal_modes() {
  if ! command -v script >/dev/null; then
    echo "script is not installed: skipping the end-to-end case $case_name"
    exit 77
  fi
  local flag sent style
  for flag in "" --no-flash; do
    rm -f "$work/typescript"
    start_server 80 25 script -qfec "$program $flag" "$work/typescript"
    wait_for "the display prompt" display_prompt
    keys C-c
    wait_for "the end" grep -qF "^C" "$work/typescript"
    wait_for "the recording" grep -qF $'\e[0 q' "$work/typescript"
    sent=$(cat "$work/typescript")
    style=$([[ -z $flag ]] && echo 1 || echo 2)
    [[ $sent == *$'\e['"$style"' q'* ]] || fail "$flag: the block cursor is not style $style"
    [[ $sent == *$'\e['[13]' q'* && -n $flag ]] && fail "--no-flash: a blinking cursor"
    [[ $sent == *$'\e[?1034h'* ]] && fail "$flag: meta mode sent"
    [[ $(grep -o $'\e\[[0-9] q' <<<"$sent" | tail -1) == $'\e[0 q' ]] ||
      fail "$flag: the user's cursor style is not put back last"
  done
}

case_resize() {
  start_game 80 25
  wait_for "the display prompt" text_at 26 12 "Color or Monochrome (C/M)? C"
  local before
  before=$(screen_with_colours)
  t resize-window -t game -x 70 -y 20
  wait_for "the size note" shows "needs a window of at least 80x25"
  shows "70x20" || fail "the note does not give the size"
  keys m # cannot be seen: must not answer the prompt
  sleep 0.3
  t resize-window -t game -x 80 -y 25
  wait_for "the prompt again" text_at 26 12 "Color or Monochrome (C/M)? C"
  [[ $(screen_with_colours) == "$before" ]] || fail "the screen came back different"
  t resize-window -t game -x 30 -y 10
  wait_for "the note at 30 columns" shows "needs a window of"
  row_shows 5 "at least 80x25." && row_shows 6 "This one is 30x10: please" &&
    row_shows 7 "enlarge it." || fail "the note is not wrapped at 30 columns"
  t resize-window -t game -x 100 -y 30
  wait_for "the centred prompt" text_at 36 14 "Color or Monochrome (C/M)? C"
  # The border is a band one cell wide around the screen, red (4) at the
  # prompt, as nothing else on that screen is; beyond it the pane keeps its
  # own background.
  local coloured
  coloured=$(screen_with_colours)
  sed -n 1p <<<"$coloured" | grep -qF '48;' && fail "the row above the band is coloured"
  sed -n 2p <<<"$coloured" | grep -qF '48;5;124m' || fail "no red band above the screen"
  sed -n 28p <<<"$coloured" | grep -qF '48;5;124m' || fail "no red band below the screen"
  sed -n 29p <<<"$coloured" | grep -qF '48;' && fail "the row below the band is coloured"
  [[ $(sed -n 14p <<<"$coloured" | sed 's/\x1b\[[0-9;]*m//g' | cut -c1-9) == "         " ]] ||
    fail "the left of the band is not blank"
  keys c
  wait_for "the title" not_shows "Color or Monochrome"
  keys C-c
  expect_status 255
}

case_refusals() {
  local status
  "$program" </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 1 ]] || fail "without a terminal: exit status $status"
  [[ ! -s "$work/out" && $(wc -l <"$work/err") == 1 ]] || fail "without a terminal: not one line"
  grep -qi terminal "$work/err" || fail "without a terminal: $(cat "$work/err")"
  local setting
  for setting in ZARN_E2E_UNSET=TERM TERM=zarn-none; do
    start_game 80 25 "$setting"
    expect_status 1
    text_at 1 2 "EXIT=1" || fail "$setting: more or less than one line"
    text_at 1 1 "zarn-trivia" || fail "$setting: no message"
    shows "TERM" || fail "$setting: the message does not name TERM"
  done
  # Escapes in TERM reach the message, shown, never the terminal: the pane
  # keeps the title tmux gives it.
  start_game 80 25 "TERM=x$(printf '\e]2;owned\a')"
  expect_status 1
  shows "TERM=x?]2;owned? is not one" || fail "escapes in TERM: $(screen | head -1)"
  [[ $(t display -p -t game '#{pane_title}') != owned ]] || fail "escapes in TERM reached the pane"
}

case "$case_name" in
  prompt-break) case_prompt_break ;;
  quit-first-question) case_quit_first_question ;;
  lose-three) case_lose_three ;;
  ordering-q) case_ordering_q ;;
  signals) case_signals ;;
  resize) case_resize ;;
  break-signal) case_break_signal ;;
  suspend) case_suspend ;;
  stalled) case_stalled ;;
  stalled-suspend) case_stalled_suspend ;;
  unknown-size) case_unknown_size ;;
  no-flash) case_no_flash ;;
  terminal-modes) case_terminal_modes ;;
  refusals) case_refusals ;;
  *)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac
echo "PASS [$case_name]"
