#!/usr/bin/env python3
"""The window's costs, measured on a private Xvfb display with openbox.

Usage: bench/window.py PROGRAM

Plays the real program with --window through its waiting screens and
prints a table: CPU while each screen waits (all threads, from
/proc/PID/task/*/schedstat), how long a draw takes (from the window's own
draw log, ZARN_WINDOW_DRAWS: its start, its length and the screen it
showed), and key to pixels on the answer prompt: from just before xdotool
sends Q to the end of the draw that shows the echoed Q on the screen
(xdotool's own start-up included).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN_CPU_SECONDS = 5
# The waiting budgets, as for the terminal: a screen that animates, and one
# that only waits.
ANIMATED_GOAL, STATIC_GOAL = 0.3, 0.05


def cpu_goal(screen):
    return ANIMATED_GOAL if screen.startswith(("title", "answer prompt")) else STATIC_GOAL


def micros():
    return time.monotonic_ns() // 1000


def cpu_seconds(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
            total += int(stat.read().split()[0])
    return total / 1e9


def cpu_share(pid, seconds=SCREEN_CPU_SECONDS):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / seconds


def draws(log):
    with open(log, encoding="latin-1") as lines:
        for line in lines:
            if line.startswith("draw "):
                _, began, length, before_send, whole, screen = line.rstrip("\n").split(" ", 5)
                yield int(began), int(length), int(before_send), whole == "1", screen


def key_arrivals(log):
    with open(log, encoding="latin-1") as lines:
        return [int(line.split()[1]) for line in lines if line.startswith("key ")]


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
            stdout=out, stderr=subprocess.DEVNULL)
    processes = [xvfb]
    try:
        for _ in range(100):
            if open(display_file).read().strip():
                break
            time.sleep(0.05)
        os.environ["DISPLAY"] = ":" + open(display_file).read().split()[0]
        processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        for _ in range(100):
            if subprocess.run(["xdotool", "get_desktop"], capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        log = os.path.join(work, "draws")
        game = subprocess.Popen([program, "--window", "--mute"],
                                env=dict(os.environ, ZARN_WINDOW_DRAWS=log),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(game)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^ZARN TRIVIA"],
                                capture_output=True, text=True, timeout=10).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window])

        def key(name):
            subprocess.run(["xdotool", "key", "--clearmodifiers", name])

        def size(width, height):
            subprocess.run(["xdotool", "windowsize", "--sync", window, str(width), str(height)])
            time.sleep(0.3)

        # Whole draws at scale 1: each resize draws the whole image anew.
        resizes_start = micros()
        for _ in range(10):
            size(740, 561)
            size(738, 559)  # scale 1
        # And at the same size, on the same surface: the window hidden and
        # shown again.
        reshows_start = micros()
        for _ in range(10):
            subprocess.run(["xdotool", "windowminimize", "--sync", window],
                           stderr=subprocess.DEVNULL)
            subprocess.run(["xdotool", "windowactivate", "--sync", window],
                           stderr=subprocess.DEVNULL)
            time.sleep(0.2)
        resizes_end = micros()
        rows = []
        rows.append(("display prompt", cpu_share(game.pid)))
        key("c")
        time.sleep(1)
        rows.append(("title animation", cpu_share(game.pid)))
        key("x")
        time.sleep(1)
        rows.append(("instructions", cpu_share(game.pid)))
        key("y")
        time.sleep(4.5)
        rows.append(("ordering, start", cpu_share(game.pid)))
        key("space")
        time.sleep(1)
        rows.append(("answer prompt, scale 1", cpu_share(game.pid)))

        def key_to_pixels(count):
            """From before xdotool runs, and from the key's arrival in the
            program, to the end of the draw showing the echo."""
            sent_to_shown, arrived_to_shown = [], []
            for _ in range(count):
                sent = micros()
                key("q")
                time.sleep(0.4)
                shown = [began + length for began, length, _, _, screen in draws(log)
                         if began >= sent and screen[9 * 80 + 29] in "qQ"]
                arrived = [at for at in key_arrivals(log) if at >= sent]
                if shown and arrived:
                    sent_to_shown.append((shown[0] - sent) / 1000)
                    arrived_to_shown.append((shown[0] - arrived[0]) / 1000)
                key("n")
                time.sleep(0.6)
            return sent_to_shown, arrived_to_shown

        latency_1 = key_to_pixels(17)
        size(1476, 1118)  # scale 2
        rows.append(("answer prompt, scale 2", cpu_share(game.pid)))
        latency_2 = key_to_pixels(17)

        def whole_draws(start, end):
            return [(length, before_send) for began, length, before_send, whole, _ in draws(log)
                    if whole and start <= began <= end]

        after_resize = whole_draws(resizes_start, reshows_start)
        after_reshow = whole_draws(reshows_start, resizes_end)
        partial = [length for _, length, _, whole, _ in draws(log) if not whole]
        print("| Waiting screen (window) | CPU | goal | met |")
        print("|---|---:|:---:|:---:|")
        for name, share in rows:
            goal = cpu_goal(name)
            print(f"| {name} | {share:.2f} % | ≤ {goal:g} % | {'yes' if share <= goal else 'no'} |")
        print()
        print("| Figure | goal | measured |")
        print("|---|---|---:|")
        for name, values in (
                ("key to pixels (Q echoed), scale 1, from xdotool's start, median / worst",
                 latency_1[0]),
                ("key to pixels (Q echoed), scale 1, from the key's arrival, median / worst",
                 latency_1[1]),
                ("key to pixels (Q echoed), scale 2, from xdotool's start, median / worst",
                 latency_2[0]),
                ("key to pixels (Q echoed), scale 2, from the key's arrival, median / worst",
                 latency_2[1])):
            if values:
                print(f"| {name} of {len(values)} | ≤ 20 ms | "
                      f"{statistics.median(values):.1f} / {max(values):.1f} ms |")
        for name, whole in (("shown again", after_reshow),
                            ("resized, on its new surface", after_resize)):
            if whole:
                print(f"| a draw of the whole image at scale 1, the window {name}, median of "
                      f"{len(whole)}: render and scale / and send to X | ≤ 1 ms | "
                      f"{statistics.median(b for _, b in whole) / 1000:.2f} / "
                      f"{statistics.median(a for a, _ in whole) / 1000:.2f} ms |")
        if partial:
            print(f"| a draw of changed cells only, median of {len(partial)} | | "
                  f"{statistics.median(partial) / 1000:.3f} ms |")
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()


if __name__ == "__main__":
    main()
