#!/usr/bin/env python3
"""Plays the real program in a tmux pane of 80x25 and saves three screens.

    screenshots.py PROGRAM OUT_DIR

The title, the board after a right answer with its verdict, and the end
screen, as OUT_DIR/title.png, board.png and end.png. The right answers are
found by looking each question on the board up in the program's own
--export, so the run is the same whatever questions come up.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_to_png  # noqa: E402

SESSION = "zarn-screenshots-%d" % os.getpid()
RIGHT_ANSWERS_BEFORE_QUITTING = 11


def tmux(*arguments):
    return subprocess.run(["tmux", *arguments], check=True, capture_output=True,
                          text=True).stdout


def screen_text():
    return tmux("capture-pane", "-p", "-t", SESSION)


def wait_for(text, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if text in screen_text():
            # Let the frame that shows the text finish drawing.
            time.sleep(0.3)
            return
        time.sleep(0.1)
    raise SystemExit("screenshots: the screen never showed %r; it shows:\n%s"
                     % (text, screen_text()))


def press(key):
    tmux("send-keys", "-t", SESSION, key)


def save(out_dir, name):
    capture = tmux("capture-pane", "-e", "-N", "-p", "-t", SESSION)
    path = os.path.join(out_dir, name)
    screen_to_png.render(screen_to_png.parse(capture, 80, 25), path)
    print("screenshots: wrote", path)


def exported_questions(program):
    """Each question's lines and the key of its right answer."""
    exported = subprocess.run([program, "--export"], check=True, capture_output=True,
                              text=True).stdout
    questions = []
    for line in exported.splitlines():
        if line.startswith("question "):
            questions.append({"lines": [], "answers": 0})
        elif line.startswith("line: "):
            questions[-1]["lines"].append(line[len("line: "):].strip())
        elif line.startswith(("answer: ", "correct: ")):
            questions[-1]["answers"] += 1
            if line.startswith("correct: "):
                questions[-1]["key"] = str(questions[-1]["answers"])
    return questions


def key_for_board(questions):
    """The right answer's key for the question on the board (its lines on
    rows 6 and 7), where the game has added the closing punctuation."""
    rows = screen_text().split("\n")
    shown = [row.strip(" │") for row in rows[5:7] if row.strip(" │")]
    matches = []
    for question in questions:
        lines = question["lines"]
        if len(lines) == len(shown) and shown[:-1] == lines[:-1] and \
                shown[-1] in (lines[-1], lines[-1] + "?", lines[-1] + "."):
            matches.append(question["key"])
    if len(matches) != 1:
        raise SystemExit("screenshots: %d questions of the export match %r" % (len(matches), shown))
    return matches[0]


def main():
    program, out_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    questions = exported_questions(program)
    command = "env TERM=xterm-256color LANG=C.UTF-8 %s --mute; sleep 5" % program
    tmux("-f", "/dev/null", "new-session", "-d", "-s", SESSION, "-x", "80", "-y", "25", command)
    try:
        wait_for("(C/M)?")
        press("c")
        wait_for("Copyright by")
        save(out_dir, "title.png")
        press("x")
        wait_for("< Press any key. >")
        press("x")
        wait_for("PRESS ANY KEY.")
        press("x")
        for turn in range(1, RIGHT_ANSWERS_BEFORE_QUITTING + 1):
            wait_for("Question: %3d" % turn)
            wait_for("Which answer do you choose:")
            press(key_for_board(questions))
            wait_for("Correct: %3d" % turn)
            wait_for("< Press any key to continue. >")
            if turn == RIGHT_ANSWERS_BEFORE_QUITTING:
                save(out_dir, "board.png")
            press("x")
        wait_for("Which answer do you choose:")
        press("Q")
        wait_for("(Y/N)?")
        press("Y")
        wait_for("your rank is")
        save(out_dir, "end.png")
    finally:
        subprocess.run(["tmux", "kill-session", "-t", SESSION], capture_output=True)


if __name__ == "__main__":
    main()
