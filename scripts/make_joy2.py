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
BREITE, HOEHE = 1024, 768

HINTERGRUND = (0xF5, 0xF7, 0xFA)
RASTER_FEIN = (0xEA, 0xEE, 0xF3)   # every 1/16 of the travel
RASTER_GROB = (0xD8, 0xDE, 0xE6)   # every 1/4
MITTE = (0xB4, 0xBE, 0xCB)         # centre cross and circle of travel


def mischen(unten, oben, anteil):
    return tuple(round(u + (o - u) * anteil) for u, o in zip(unten, oben))


def pixel():
    """The picture as rows of (r, g, b), top row first."""
    cx, cy = BREITE / 2, HOEHE / 2
    a, b = cx - 2, cy - 2          # the circle of travel, as an ellipse in pixels
    zeilen = []
    for y in range(HOEHE):
        zeile = []
        for x in range(BREITE):
            farbe = HINTERGRUND
            if (x > 0 and x % (BREITE // 16) == 0) or (y > 0 and y % (HOEHE // 16) == 0):
                farbe = RASTER_FEIN
            if (x > 0 and x % (BREITE // 4) == 0) or (y > 0 and y % (HOEHE // 4) == 0):
                farbe = RASTER_GROB
            if x in (BREITE // 2 - 1, BREITE // 2) or y in (HOEHE // 2 - 1, HOEHE // 2):
                farbe = MITTE
            # Circle of travel, 2 pixels wide with soft edges: distance to the ellipse
            # from the normalised radius and its gradient.
            dx, dy = (x + 0.5 - cx) / a, (y + 0.5 - cy) / b
            r = math.hypot(dx, dy)
            if r > 0:
                gradient = math.hypot(dx / a, dy / b) / r
                abstand = abs(r - 1) / gradient
                deckung = min(1.0, max(0.0, 1.5 - abstand))
                if deckung > 0:
                    farbe = mischen(farbe, MITTE, deckung)
            # A small ring round the centre.
            abstand = abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - 12)
            deckung = min(1.0, max(0.0, 1.25 - abstand))
            if deckung > 0:
                farbe = mischen(farbe, MITTE, deckung)
            zeile.append(farbe)
        zeilen.append(zeile)
    return zeilen


def bmp(zeilen):
    """24-bit BMP, bottom-up rows in blue, green, red order."""
    zeilen_laenge = (BREITE * 3 + 3) // 4 * 4
    daten = bytearray()
    for zeile in reversed(zeilen):
        for r, g, b in zeile:
            daten += bytes((b, g, r))
        daten += bytes(zeilen_laenge - BREITE * 3)
    kopf_laenge = 14 + 40
    datei_kopf = struct.pack("<2sIHHI", b"BM", kopf_laenge + len(daten), 0, 0, kopf_laenge)
    info_kopf = struct.pack("<IiiHHIIiiII", 40, BREITE, HOEHE, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    return datei_kopf + info_kopf + bytes(daten)


def main():
    ziel = ROOT / "assets" / "Bilder" / "joy2.bmp"
    ziel.parent.mkdir(parents=True, exist_ok=True)
    ziel.write_bytes(bmp(pixel()))


if __name__ == "__main__":
    main()
