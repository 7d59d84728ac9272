#!/usr/bin/env python3
"""Renders a tmux pane capture (capture-pane -e -N -p) as a PNG picture.

Reads the capture, with its SGR colour sequences, on standard input and
writes the picture to the file given. Each character cell becomes a
rectangle of its background colour with its glyph in DejaVu Sans Mono; the
block characters are drawn as rectangles so that they join seamlessly.

    screen_to_png.py OUT.png [COLUMNS ROWS]
"""

import re
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FONT_SIZE = 20

# The sixteen PC colours as a VGA card shows them.
VGA = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]
# ANSI colour order (1 red, 4 blue) to PC order (1 blue, 4 red).
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15]
# The 256-colour cube entries the game's terminal picks for the PC colours,
# shown as the PC colours themselves.
CUBE_TO_PC = {16: 0, 19: 1, 34: 2, 37: 3, 124: 4, 127: 5, 130: 6, 248: 7,
              240: 8, 63: 9, 83: 10, 87: 11, 203: 12, 207: 13, 227: 14, 231: 15}

SGR = re.compile(r"\x1b\[([0-9;:]*)m")
OTHER_ESCAPE = re.compile(r"\x1b(\[[0-9;?]*[A-Za-z]|\][^\x07]*\x07|[()][A-Z0-9])")


def xterm_colour(index):
    if index < 16:
        return VGA[ANSI_TO_PC[index]]
    if index in CUBE_TO_PC:
        return VGA[CUBE_TO_PC[index]]
    if index < 232:
        index -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return (steps[index // 36], steps[(index // 6) % 6], steps[index % 6])
    grey = 8 + 10 * (index - 232)
    return (grey, grey, grey)


class Pen:
    def __init__(self):
        self.reset()

    def reset(self):
        self.fg = None  # None: the default colour
        self.bg = None
        self.bold = False
        self.reverse = False

    def apply(self, codes):
        numbers = [int(c) if c else 0 for c in re.split("[;:]", codes)] if codes else [0]
        i = 0
        while i < len(numbers):
            n = numbers[i]
            if n == 0:
                self.reset()
            elif n == 1:
                self.bold = True
            elif n == 22:
                self.bold = False
            elif n == 7:
                self.reverse = True
            elif n == 27:
                self.reverse = False
            elif 30 <= n <= 37:
                self.fg = xterm_colour(n - 30)
            elif 90 <= n <= 97:
                self.fg = xterm_colour(n - 90 + 8)
            elif 40 <= n <= 47:
                self.bg = xterm_colour(n - 40)
            elif 100 <= n <= 107:
                self.bg = xterm_colour(n - 100 + 8)
            elif n == 39:
                self.fg = None
            elif n == 49:
                self.bg = None
            elif n in (38, 48) and i + 1 < len(numbers):
                if numbers[i + 1] == 5 and i + 2 < len(numbers):
                    colour = xterm_colour(numbers[i + 2])
                    i += 2
                elif numbers[i + 1] == 2 and i + 4 < len(numbers):
                    colour = tuple(numbers[i + 2:i + 5])
                    i += 4
                else:
                    colour = None
                if n == 38:
                    self.fg = colour
                else:
                    self.bg = colour
            i += 1

    def colours(self):
        fg = self.fg or VGA[7]
        bg = self.bg or VGA[0]
        if self.bold and fg in VGA[:8]:
            fg = VGA[VGA.index(fg) + 8]
        return (bg, fg) if self.reverse else (fg, bg)


def parse(capture, columns, rows):
    pen = Pen()
    grid = []
    for line in capture.split("\n")[:rows]:
        cells = []
        position = 0
        while position < len(line):
            match = SGR.match(line, position)
            if match:
                pen.apply(match.group(1))
                position = match.end()
                continue
            other = OTHER_ESCAPE.match(line, position)
            if other:
                position = other.end()
                continue
            fg, bg = pen.colours()
            cells.append((line[position], fg, bg))
            position += 1
        fg, bg = Pen().colours()
        cells += [(" ", fg, bg)] * (columns - len(cells))
        grid.append(cells[:columns])
    while len(grid) < rows:
        grid.append([(" ", VGA[7], VGA[0])] * columns)
    return grid


def blend(a, b, share):
    return tuple(round(x * (1 - share) + y * share) for x, y in zip(a, b))


def render(grid, out):
    font = ImageFont.truetype(FONT, FONT_SIZE)
    ascent, descent = font.getmetrics()
    width = round(font.getlength("M"))
    height = ascent + descent
    image = Image.new("RGB", (width * len(grid[0]), height * len(grid)))
    draw = ImageDraw.Draw(image)
    for row, cells in enumerate(grid):
        for column, (char, fg, bg) in enumerate(cells):
            x, y = column * width, row * height
            right, bottom = x + width - 1, y + height - 1
            half_x, half_y = x + width // 2, y + height // 2
            draw.rectangle([x, y, right, bottom], fill=bg)
            if char == "█":
                draw.rectangle([x, y, right, bottom], fill=fg)
            elif char == "▀":
                draw.rectangle([x, y, right, half_y - 1], fill=fg)
            elif char == "▄":
                draw.rectangle([x, half_y, right, bottom], fill=fg)
            elif char == "▌":
                draw.rectangle([x, y, half_x - 1, bottom], fill=fg)
            elif char == "▐":
                draw.rectangle([half_x, y, right, bottom], fill=fg)
            elif char in "░▒▓":
                share = {"░": 0.25, "▒": 0.5, "▓": 0.75}[char]
                draw.rectangle([x, y, right, bottom], fill=blend(bg, fg, share))
            elif char != " ":
                draw.text((x, y), char, font=font, fill=fg)
    image.save(out)


def main():
    out = sys.argv[1]
    columns = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    render(parse(sys.stdin.read(), columns, rows), out)


if __name__ == "__main__":
    main()
