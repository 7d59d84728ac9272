#!/usr/bin/env python3
"""Runs a program on a pseudo-terminal of its own and relays it to this one,
counting what it writes.

Stands between the terminal (a tmux pane) and the program: keys typed here go
to the program, everything the program writes goes to the screen here, and on
the way the relay counts bytes and output bursts, stamps the times at which
given texts first appear on screen, and logs what the program wrote in the
moments after each key. On SIGUSR1 it writes its counters to the stats file;
when the program ends it writes the counters and the log as JSON.

    pty_meter.py --stats FILE --log FILE [--watch TEXT]... -- PROGRAM [ARGS]...
"""

import argparse
import errno
import fcntl
import json
import os
import pty
import re
import select
import signal
import struct
import sys
import termios
import time
import tty

# Output reads closer together than this belong to one screen update.
BURST_GAP_NS = 3_000_000
# After each key, what the program writes this long is kept in the log.
KEY_LOG_NS = 300_000_000
# The program's first output is kept in the log this long.
START_LOG_NS = 1_000_000_000

ESCAPE = re.compile(
    rb"\x1b\[[0-?]*[ -/]*[@-~]"  # control sequences: moves, colours, modes
    rb"|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)"  # operating system commands
    rb"|\x1b[ -/]+[0-~]"  # character set designations
    rb"|\x1b[0-~]"  # two-byte escapes
    rb"|[\x00-\x1f\x7f]"  # the remaining control characters
)


def now_ns():
    return time.monotonic_ns()


class Meter:
    def __init__(self, args):
        self.args = args
        self.bytes_out = 0
        self.reads = 0
        self.bursts = 0
        self.last_read_ns = 0
        self.spawned_ns = 0
        self.pid = 0
        self.exit_status = None
        self.log = []  # [time ns, "in" or "out", latin-1 text]
        self.burst_starts = []  # time ns of the first read of each burst
        self.log_until_ns = 0
        self.watches = {text: None for text in args.watch}
        self.text_tail = b""  # visible text of the output, kept for watches
        self.pending_escape = b""

    def stats(self):
        return {
            "now_ns": now_ns(),
            "spawned_ns": self.spawned_ns,
            "pid": self.pid,
            "bytes_out": self.bytes_out,
            "reads": self.reads,
            "bursts": self.bursts,
            "watches": self.watches,
        }

    def write_json(self, path, value):
        temporary = path + ".tmp"
        with open(temporary, "w") as out:
            json.dump(value, out)
        os.replace(temporary, path)

    def write_stats(self, *_):
        self.write_json(self.args.stats, self.stats())

    def note_output(self, data, at):
        self.bytes_out += len(data)
        self.reads += 1
        if at - self.last_read_ns > BURST_GAP_NS:
            self.bursts += 1
            self.burst_starts.append(at)
        self.last_read_ns = at
        if at < self.log_until_ns or at - self.spawned_ns < START_LOG_NS:
            self.log.append([at, "out", data.decode("latin-1")])
        if any(seen is None for seen in self.watches.values()):
            self.watch_text(data, at)

    def watch_text(self, data, at):
        # An escape sequence split between two reads is completed first.
        data = self.pending_escape + data
        self.pending_escape = b""
        cut = data.rfind(b"\x1b")
        if cut >= 0 and len(data) - cut < 32 and not ESCAPE.match(data, cut):
            data, self.pending_escape = data[:cut], data[cut:]
        self.text_tail = (self.text_tail + ESCAPE.sub(b"", data))[-4096:]
        for text, seen in self.watches.items():
            if seen is None and text.encode("utf-8") in self.text_tail:
                self.watches[text] = at

    def note_input(self, data, at):
        self.log.append([at, "in", data.decode("latin-1")])
        self.log_until_ns = at + KEY_LOG_NS


def terminal_size(fd):
    try:
        return fcntl.ioctl(fd, termios.TIOCGWINSZ, b"\0" * 8)
    except OSError:
        return struct.pack("HHHH", 25, 80, 0, 0)


def write_all(fd, data):
    while data:
        try:
            written = os.write(fd, data)
        except InterruptedError:
            continue
        data = data[written:]


def run(args):
    meter = Meter(args)
    size = terminal_size(sys.stdin.fileno())
    saved_mode = None
    if os.isatty(sys.stdin.fileno()):
        saved_mode = termios.tcgetattr(sys.stdin.fileno())
        tty.setraw(sys.stdin.fileno())
    signal.signal(signal.SIGUSR1, meter.write_stats)

    meter.spawned_ns = now_ns()
    pid, master = pty.fork()
    if pid == 0:
        fcntl.ioctl(sys.stdin.fileno(), termios.TIOCSWINSZ, size)
        os.execvp(args.program[0], args.program)
    meter.pid = pid
    meter.write_stats()

    stdin_open = True
    try:
        while True:
            sources = [master] + ([sys.stdin.fileno()] if stdin_open else [])
            try:
                ready, _, _ = select.select(sources, [], [])
            except InterruptedError:
                continue
            if master in ready:
                try:
                    data = os.read(master, 65536)
                except OSError as error:
                    if error.errno == errno.EIO:
                        break  # the program closed its terminal
                    raise
                if not data:
                    break
                meter.note_output(data, now_ns())
                write_all(sys.stdout.fileno(), data)
            if stdin_open and sys.stdin.fileno() in ready:
                data = os.read(sys.stdin.fileno(), 1024)
                if not data:
                    stdin_open = False
                    continue
                meter.note_input(data, now_ns())
                write_all(master, data)
    finally:
        _, status = os.waitpid(pid, 0)
        meter.exit_status = os.waitstatus_to_exitcode(status)
        if saved_mode is not None:
            termios.tcsetattr(sys.stdin.fileno(), termios.TCSADRAIN, saved_mode)
        meter.write_stats()
        result = meter.stats()
        result["exit_status"] = meter.exit_status
        result["log"] = meter.log
        result["burst_starts"] = meter.burst_starts
        meter.write_json(args.log, result)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--stats", required=True, help="counters, rewritten on SIGUSR1")
    parser.add_argument("--log", required=True, help="counters and log, written at the end")
    parser.add_argument("--watch", action="append", default=[], help="text to time")
    parser.add_argument("program", nargs="+")
    sys.exit(run(parser.parse_args()))


if __name__ == "__main__":
    main()
