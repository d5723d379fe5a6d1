#!/usr/bin/env python3
"""Draws the zone editors' default background picture assets/Bilder/joy2.bmp.

A quiet picture for a stick's square of travel: a light grid, the circle of the stick's
travel and the centre cross, pale enough that the editor's lines and symbols stand out.
1024 x 768 pixels, the right-stick editor's client area, so the picture fills the square
whether it is drawn at its own size or stretched. 24-bit BMP, written with the standard
library only.

Run from anywhere: scripts/make_joy2.py
"""

import math
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 1024, 768

BACKGROUND = (0xF5, 0xF7, 0xFA)
GRID_FINE = (0xEA, 0xEE, 0xF3)     # every 1/16 of the travel
GRID_COARSE = (0xD8, 0xDE, 0xE6)   # every 1/4
CENTRE = (0xB4, 0xBE, 0xCB)        # centre cross and circle of travel


def mix(bottom, top, fraction):
    return tuple(round(b + (t - b) * fraction) for b, t in zip(bottom, top))


def pixels():
    """The picture as rows of (r, g, b), top row first."""
    cx, cy = WIDTH / 2, HEIGHT / 2
    a, b = cx - 2, cy - 2          # the circle of travel, as an ellipse in pixels
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            colour = BACKGROUND
            if (x > 0 and x % (WIDTH // 16) == 0) or (y > 0 and y % (HEIGHT // 16) == 0):
                colour = GRID_FINE
            if (x > 0 and x % (WIDTH // 4) == 0) or (y > 0 and y % (HEIGHT // 4) == 0):
                colour = GRID_COARSE
            if x in (WIDTH // 2 - 1, WIDTH // 2) or y in (HEIGHT // 2 - 1, HEIGHT // 2):
                colour = CENTRE
            # Circle of travel, 2 pixels wide with soft edges: distance to the ellipse
            # from the normalised radius and its gradient.
            dx, dy = (x + 0.5 - cx) / a, (y + 0.5 - cy) / b
            r = math.hypot(dx, dy)
            if r > 0:
                gradient = math.hypot(dx / a, dy / b) / r
                distance = abs(r - 1) / gradient
                coverage = min(1.0, max(0.0, 1.5 - distance))
                if coverage > 0:
                    colour = mix(colour, CENTRE, coverage)
            # A small ring round the centre.
            distance = abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - 12)
            coverage = min(1.0, max(0.0, 1.25 - distance))
            if coverage > 0:
                colour = mix(colour, CENTRE, coverage)
            row.append(colour)
        rows.append(row)
    return rows


def bmp(rows):
    """24-bit BMP, bottom-up rows in blue, green, red order."""
    row_length = (WIDTH * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            data += bytes((b, g, r))
        data += bytes(row_length - WIDTH * 3)
    header_length = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_length + len(data), 0, 0, header_length)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return file_header + info_header + bytes(data)


def main():
    target = ROOT / "assets" / "Bilder" / "joy2.bmp"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(bmp(pixels()))


if __name__ == "__main__":
    main()
