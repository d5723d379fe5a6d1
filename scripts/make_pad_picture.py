#!/usr/bin/env python3
"""Draws the button dialog's pad picture and writes the places that go with it.

One geometry, three outputs:
  ui/pictures/pad.svg   the drawing (a PlayStation-layout pad, red arrows to the labels)
  ui/pictures/pad.png   720 x 540, rendered from the SVG with rsvg-convert (librsvg2-bin)
  ui/pad_picture.h      the picture's place, the label places and the marker places in twips

Run from anywhere: scripts/make_pad_picture.py
The build needs none of this: the outputs are committed.
"""

import pathlib
import shutil
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The picture on the dialog's client area, in twips.
BILD_LINKS, BILD_OBEN, BILD_BREITE, BILD_HOEHE = 1380, 0, 10920, 8130
PIXEL_BREITE, PIXEL_HOEHE = 720, 540

# lblInfo(0..15): left, top in twips; each label is 1365 x 465.
LABEL_BREITE, LABEL_HOEHE = 1365, 465
LABELS = [
    (10080, 2370), (11490, 3330), (10140, 4380), (8610, 3360),  # Dreieck Kreis Kreuz Viereck
    (3840, 1200), (8370, 1200), (3810, 1890), (8400, 1950),     # L 1, R 1, L 2, R 2
    (3810, 630), (8400, 600),                                   # Select, Start
    (5310, 5670), (6900, 5670),                                 # L-Stick, R-Stick
    (2340, 2340), (3720, 3330), (2280, 4320), (930, 3300),      # Oben Rechts Unten Links
]

MARKE = 255  # Shape2: 255 x 255 twips


def px(x_twips):
    return (x_twips - BILD_LINKS) * PIXEL_BREITE / BILD_BREITE


def py(y_twips):
    return (y_twips - BILD_OBEN) * PIXEL_HOEHE / BILD_HOEHE


def label_px(n):
    """Label n as (left, top, right, bottom) in picture pixels."""
    left, top = LABELS[n]
    return px(left), py(top), px(left + LABEL_BREITE), py(top + LABEL_HOEHE)


# ---------------------------------------------------------------- geometry (pixels)
ROT = "#d21f1f"
LUECKE = 1.5          # arrow tips stop this far short of their label
MITTE = 356.5         # the pad's axis: halfway between the left and right labels

KREUZ_LINKS = (106.0, 236.0)    # centre of the d-pad's arrow cross
KREUZ_RECHTS = (620.0, 237.0)   # centre of the face buttons' arrow cross
SCHAFT = 11.0                   # half width of a cross arm
SPITZE = 19.0                   # half width of an arm's head
SPITZE_LAENGE = 16.0

STEUERKREUZ = (MITTE - 58, 163.0)   # the pad's d-pad
STEUER_ARM = 8.0                     # half width of a d-pad arm
STEUER_LAENGE = 26.0                 # centre to the end of an arm
TASTEN = (MITTE + 58, 163.0)         # centre of the four face buttons
TASTEN_ABSTAND = 20.0
TASTEN_RADIUS = 10.5
SELECT = (MITTE - 14, 150.0)
START = (MITTE + 14, 150.0)
PILLE = (18.0, 9.0)
STICK_L = (MITTE - 30, 220.0)
STICK_R = (MITTE + 30, 220.0)
STICK_RADIUS = 18.0
SCHULTER_BREITE, SCHULTER_HOEHE = 40.0, 13.0
SCHULTER_INNEN = 34.5           # inner end of a shoulder button, from the axis
SCHULTER_1_OBEN, SCHULTER_2_OBEN = 83.0, 99.0  # the lower row tucks under the body


def schulter(seite, reihe):
    """(left, top) of a shoulder button; seite -1 left, +1 right; reihe 1 upper, 2 lower."""
    oben = SCHULTER_1_OBEN if reihe == 1 else SCHULTER_2_OBEN
    if seite < 0:
        return MITTE - SCHULTER_INNEN - SCHULTER_BREITE, oben
    return MITTE + SCHULTER_INNEN, oben


def schulter_mitte(seite, reihe):
    left, top = schulter(seite, reihe)
    return left + SCHULTER_BREITE / 2, top + SCHULTER_HOEHE / 2


def arm_spitzen(mitte, oben, rechts, unten, links):
    """Tip of each arm of an arrow cross, stopping short of the labels given by number."""
    cx, cy = mitte
    return {
        "oben": (cx, label_px(oben)[3] + LUECKE),
        "rechts": (label_px(rechts)[0] - LUECKE, cy),
        "unten": (cx, label_px(unten)[1] - LUECKE),
        "links": (label_px(links)[2] + LUECKE, cy),
    }


SPITZEN_LINKS = arm_spitzen(KREUZ_LINKS, oben=12, rechts=13, unten=14, links=15)
SPITZEN_RECHTS = arm_spitzen(KREUZ_RECHTS, oben=0, rechts=1, unten=2, links=3)


def arm_mitte(mitte, spitze):
    """Middle of an arm's shaft, between the cross's centre square and the head."""
    cx, cy = mitte
    sx, sy = spitze
    laenge = abs(sx - cx) + abs(sy - cy)
    d = (SCHAFT + laenge - SPITZE_LAENGE) / 2
    return cx + d * (sx - cx) / laenge, cy + d * (sy - cy) / laenge


# Where each marker sits, as the centre in picture pixels.
MARKEN_AUF_PAD = [
    (TASTEN[0], TASTEN[1] - TASTEN_ABSTAND),   # 0 Dreieck
    (TASTEN[0] + TASTEN_ABSTAND, TASTEN[1]),   # 1 Kreis
    (TASTEN[0], TASTEN[1] + TASTEN_ABSTAND),   # 2 Kreuz
    (TASTEN[0] - TASTEN_ABSTAND, TASTEN[1]),   # 3 Viereck
    schulter_mitte(-1, 1), schulter_mitte(+1, 1),  # 4 L 1, 5 R 1
    schulter_mitte(-1, 2), schulter_mitte(+1, 2),  # 6 L 2, 7 R 2
    SELECT, START,                                 # 8, 9
    STICK_L, STICK_R,                              # 10, 11
    (STEUERKREUZ[0], STEUERKREUZ[1] - 17),         # 12 Oben
    (STEUERKREUZ[0] + 17, STEUERKREUZ[1]),         # 13 Rechts
    (STEUERKREUZ[0], STEUERKREUZ[1] + 17),         # 14 Unten
    (STEUERKREUZ[0] - 17, STEUERKREUZ[1]),         # 15 Links
]
MARKEN_AUF_KREUZ = [arm_mitte(KREUZ_RECHTS, SPITZEN_RECHTS[a])
                    for a in ("oben", "rechts", "unten", "links")]  # 20..23


# ---------------------------------------------------------------- SVG
def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def punkte(liste):
    return " ".join(f"{f(x)},{f(y)}" for x, y in liste)


def pfeil_kreuz(mitte, spitzen):
    """One outline for a four-way arrow cross: shafts from the centre square, heads at the tips."""
    cx, cy = mitte
    w, h, k = SCHAFT, SPITZE, SPITZE_LAENGE
    _, to = spitzen["oben"]
    rx, _ = spitzen["rechts"]
    _, tu = spitzen["unten"]
    lx, _ = spitzen["links"]
    p = [
        (cx - w, cy - w), (cx - w, to + k), (cx - h, to + k), (cx, to), (cx + h, to + k), (cx + w, to + k),
        (cx + w, cy - w), (rx - k, cy - w), (rx - k, cy - h), (rx, cy), (rx - k, cy + h), (rx - k, cy + w),
        (cx + w, cy + w), (cx + w, tu - k), (cx + h, tu - k), (cx, tu), (cx - h, tu - k), (cx - w, tu - k),
        (cx - w, cy + w), (lx + k, cy + w), (lx + k, cy + h), (lx, cy), (lx + k, cy - h), (lx + k, cy - w),
    ]
    return (f'<polygon points="{punkte(p)}" fill="#fff5f5" stroke="{ROT}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>')


def linie(punkte_liste):
    """A red line through the points, a dot at its start on the control, a head at its end."""
    (x0, y0) = punkte_liste[0]
    (xa, ya), (xe, ye) = punkte_liste[-2], punkte_liste[-1]
    laenge = ((xe - xa) ** 2 + (ye - ya) ** 2) ** 0.5
    ux, uy = (xe - xa) / laenge, (ye - ya) / laenge
    k, b = 9.0, 5.0
    basis = (xe - k * ux, ye - k * uy)
    kopf = [(xe, ye), (basis[0] + b * uy, basis[1] - b * ux), (basis[0] - b * uy, basis[1] + b * ux)]
    schaft = punkte_liste[:-1] + [basis]
    return (f'<polyline points="{punkte(schaft)}" fill="none" stroke="{ROT}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            f'<polygon points="{punkte(kopf)}" fill="{ROT}"/>\n'
            f'<circle cx="{f(x0)}" cy="{f(y0)}" r="3" fill="{ROT}"/>')


def gespiegelt(liste):
    return [(2 * MITTE - x, y) for x, y in liste]


def pad_umriss():
    """The pad's outline: a body with two lobes and two grips, symmetric about MITTE."""
    links = [  # left half, from the top centre to the bottom centre, as cubic segments
        ("M", [(MITTE, 110)]),
        ("L", [(MITTE - 56, 110)]),
        ("C", [(MITTE - 80, 110), (MITTE - 98, 128), (MITTE - 98, 160)]),
        ("C", [(MITTE - 99, 200), (MITTE - 118, 272), (MITTE - 110, 318)]),
        ("C", [(MITTE - 103, 350), (MITTE - 66, 354), (MITTE - 52, 324)]),
        ("C", [(MITTE - 40, 292), (MITTE - 26, 264), (MITTE, 264)]),
    ]
    d = [befehl + " " + punkte(pts) for befehl, pts in links]
    # The right half, back up to the top: each segment mirrored and walked backwards.
    rechts = []
    for i in range(len(links) - 1, 0, -1):
        vorher = links[i - 1][1][-1]
        befehl, pts = links[i]
        if befehl == "C":
            rechts.append("C " + punkte(gespiegelt([pts[1], pts[0], vorher])))
        else:
            rechts.append("L " + punkte(gespiegelt([vorher])))
    return " ".join(d + rechts) + " Z"


def text(x, y, inhalt, groesse=8.5, farbe="#ffffff"):
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="DejaVu Sans, sans-serif" font-weight="bold" '
            f'font-size="{groesse}" fill="{farbe}" text-anchor="middle" '
            f'dominant-baseline="central">{inhalt}</text>')


def svg():
    teile = []
    add = teile.append
    add(f'<svg xmlns="http://www.w3.org/2000/svg" width="{PIXEL_BREITE}" height="{PIXEL_HOEHE}" '
        f'viewBox="0 0 {PIXEL_BREITE} {PIXEL_HOEHE}">')
    add('<rect width="100%" height="100%" fill="#ffffff"/>')

    # Shoulder buttons behind the body: upper row 1, lower row 2.
    for seite in (-1, 1):
        for reihe in (1, 2):
            left, top = schulter(seite, reihe)
            add(f'<rect x="{f(left)}" y="{f(top)}" width="{f(SCHULTER_BREITE)}" height="{f(SCHULTER_HOEHE)}" '
                f'rx="5" fill="#7d8591" stroke="#3f454e" stroke-width="1.5"/>')
            name = ("L" if seite < 0 else "R") + str(reihe)
            cx, cy = schulter_mitte(seite, reihe)
            add(text(cx, cy, name))

    # Body.
    add(f'<path d="{pad_umriss()}" fill="#b3bac4" stroke="#3f454e" stroke-width="2" '
        f'stroke-linejoin="round"/>')
    # Two shallow wells under the d-pad and the face buttons.
    for cx, cy in (STEUERKREUZ, TASTEN):
        add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="34" fill="#a3abb6"/>')

    # D-pad.
    cx, cy = STEUERKREUZ
    a, l = STEUER_ARM, STEUER_LAENGE
    kreuz = [(cx - a, cy - l), (cx + a, cy - l), (cx + a, cy - a), (cx + l, cy - a), (cx + l, cy + a),
             (cx + a, cy + a), (cx + a, cy + l), (cx - a, cy + l), (cx - a, cy + a), (cx - l, cy + a),
             (cx - l, cy - a), (cx - a, cy - a)]
    add(f'<polygon points="{punkte(kreuz)}" fill="#3b414a" stroke="#262a30" stroke-width="1.2" '
        f'stroke-linejoin="round"/>')
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):  # a small triangle on each arm
        mx, my = cx + dx * 17, cy + dy * 17
        spitze = (mx + dx * 4, my + dy * 4)
        b1 = (mx - dx * 2 + dy * 4, my - dy * 2 + dx * 4)
        b2 = (mx - dx * 2 - dy * 4, my - dy * 2 - dx * 4)
        add(f'<polygon points="{punkte([spitze, b1, b2])}" fill="#9aa2ad"/>')

    # Face buttons with their symbols.
    tx, ty = TASTEN
    d = TASTEN_ABSTAND
    symbol = '#e9edf2'
    for bx, by in ((tx, ty - d), (tx + d, ty), (tx, ty + d), (tx - d, ty)):
        add(f'<circle cx="{f(bx)}" cy="{f(by)}" r="{f(TASTEN_RADIUS)}" fill="#3b414a" '
            f'stroke="#262a30" stroke-width="1.2"/>')
    add(f'<polygon points="{punkte([(tx, ty - d - 5.5), (tx + 5, ty - d + 3.5), (tx - 5, ty - d + 3.5)])}" '
        f'fill="none" stroke="{symbol}" stroke-width="1.6" stroke-linejoin="round"/>')
    add(f'<circle cx="{f(tx + d)}" cy="{f(ty)}" r="5" fill="none" stroke="{symbol}" stroke-width="1.6"/>')
    add(f'<path d="M {f(tx - 4)},{f(ty + d - 4)} L {f(tx + 4)},{f(ty + d + 4)} '
        f'M {f(tx + 4)},{f(ty + d - 4)} L {f(tx - 4)},{f(ty + d + 4)}" stroke="{symbol}" '
        f'stroke-width="1.6" stroke-linecap="round"/>')
    add(f'<rect x="{f(tx - d - 4.5)}" y="{f(ty - 4.5)}" width="9" height="9" fill="none" '
        f'stroke="{symbol}" stroke-width="1.6"/>')

    # Select and Start.
    for (mx, my), winkel in ((SELECT, -20), (START, 20)):
        add(f'<rect x="{f(mx - PILLE[0] / 2)}" y="{f(my - PILLE[1] / 2)}" width="{f(PILLE[0])}" '
            f'height="{f(PILLE[1])}" rx="4.5" fill="#3b414a" transform="rotate({winkel} {f(mx)} {f(my)})"/>')

    # Sticks.
    for mx, my in (STICK_L, STICK_R):
        add(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(STICK_RADIUS + 3)}" fill="#8d95a1"/>')
        add(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(STICK_RADIUS)}" fill="#2f343b" '
            f'stroke="#1f2328" stroke-width="1.2"/>')
        add(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(STICK_RADIUS - 6)}" fill="none" '
            f'stroke="#4a515b" stroke-width="1.5"/>')

    # Arrow crosses, with a small sign in the centre square.
    add(pfeil_kreuz(KREUZ_LINKS, SPITZEN_LINKS))
    cx, cy = KREUZ_LINKS
    add(f'<path d="M {f(cx - 6)},{f(cy)} L {f(cx + 6)},{f(cy)} M {f(cx)},{f(cy - 6)} L {f(cx)},{f(cy + 6)}" '
        f'stroke="#6b727d" stroke-width="3.5"/>')
    add(pfeil_kreuz(KREUZ_RECHTS, SPITZEN_RECHTS))
    cx, cy = KREUZ_RECHTS
    for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0)):
        add(f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="2.3" fill="#6b727d"/>')

    # Lines from the shoulder buttons, Select, Start and the sticks to their labels.
    def rand_links(n, y):
        return label_px(n)[2] + LUECKE, y

    def rand_rechts(n, y):
        return label_px(n)[0] - LUECKE, y

    for seite, n1, n2 in ((-1, 4, 6), (1, 5, 7)):
        rand = rand_links if seite < 0 else rand_rechts
        for reihe, n in ((1, n1), (2, n2)):
            left, top = schulter(seite, reihe)
            start_x = left if seite < 0 else left + SCHULTER_BREITE
            start = (start_x, top + SCHULTER_HOEHE / 2)
            l_top, l_bottom = label_px(n)[1], label_px(n)[3]
            ziel_y = (l_top + l_bottom) / 2 if reihe == 1 else l_top + 9
            add(linie([start, rand(n, ziel_y)]))

    for (mx, my), n, rand in ((SELECT, 8, rand_links), (START, 9, rand_rechts)):
        y = (label_px(n)[1] + label_px(n)[3]) / 2
        add(linie([(mx, my - PILLE[1] / 2 - 1), (mx, y), rand(n, y)]))

    for (mx, my), n in ((STICK_L, 10), (STICK_R, 11)):
        add(linie([(mx, my + STICK_RADIUS + 1), (mx, label_px(n)[1] - LUECKE)]))

    add('</svg>')
    return "\n".join(teile) + "\n"


# ---------------------------------------------------------------- header
def twips_platz(mitte):
    """Left, top of a 255 x 255 marker centred on a picture point, to whole pixels (15 twips)."""
    x = BILD_LINKS + mitte[0] * BILD_BREITE / PIXEL_BREITE - MARKE / 2
    y = BILD_OBEN + mitte[1] * BILD_HOEHE / PIXEL_HOEHE - MARKE / 2
    return 15 * round(x / 15), 15 * round(y / 15)


def header():
    def tabelle(plaetze, namen):
        zeilen = [f"    {{{l}, {t}}},  // {name}" for (l, t), name in zip(plaetze, namen)]
        return "\n".join(zeilen)

    namen = ["Dreieck", "Kreis", "Kreuz", "Viereck", "L 1", "R 1", "L 2", "R 2", "Select", "Start",
             "L-Stick", "R-Stick", "Oben", "Rechts", "Unten", "Links"]
    return f"""#pragma once
// Written by scripts/make_pad_picture.py together with ui/pictures/pad.svg and pad.png;
// change the script and run it again rather than editing this file, so that the drawing,
// the labels and the markers stay in agreement.
// Places on the button dialog's client area, in twips (15 twips are one pixel).

#include <array>

namespace tolvani::ui {{

struct TwipsPlatz {{
  int left;
  int top;
}};

// imgHintergrund: the {PIXEL_BREITE} x {PIXEL_HOEHE} picture, stretched over this rectangle.
inline constexpr int kBildLinks = {BILD_LINKS};
inline constexpr int kBildOben = {BILD_OBEN};
inline constexpr int kBildBreite = {BILD_BREITE};
inline constexpr int kBildHoehe = {BILD_HOEHE};

// lblInfo(0..15), by pad button number; the picture's arrows end at these labels.
inline constexpr int kInfoBreite = {LABEL_BREITE};
inline constexpr int kInfoHoehe = {LABEL_HOEHE};
inline constexpr std::array<TwipsPlatz, 16> kInfoPlaetze = {{{{
{tabelle(LABELS, namen)}
}}}};

// Shape2(0..15): {MARKE} x {MARKE} marks on the drawn control of each pad button.
inline constexpr int kMarkeGroesse = {MARKE};
inline constexpr std::array<TwipsPlatz, 16> kMarkenAufPad = {{{{
{tabelle([twips_platz(m) for m in MARKEN_AUF_PAD], namen)}
}}}};

// Shape2(20..23): the second marks of the face buttons 0..3, on their arms of the right arrow cross.
inline constexpr std::array<TwipsPlatz, 4> kMarkenAufKreuz = {{{{
{tabelle([twips_platz(m) for m in MARKEN_AUF_KREUZ], namen[:4])}
}}}};

}}  // namespace tolvani::ui
"""


def main():
    bilder = ROOT / "ui" / "pictures"
    bilder.mkdir(parents=True, exist_ok=True)
    (bilder / "pad.svg").write_text(svg(), encoding="utf-8")
    (ROOT / "ui" / "pad_picture.h").write_text(header(), encoding="utf-8")
    rsvg = shutil.which("rsvg-convert")
    if rsvg is None:
        raise SystemExit("rsvg-convert is missing (apt-get install librsvg2-bin); pad.png not rendered")
    subprocess.run([rsvg, "-w", str(PIXEL_BREITE), "-h", str(PIXEL_HOEHE), "-b", "white",
                    "-o", str(bilder / "pad.png"), str(bilder / "pad.svg")], check=True)


if __name__ == "__main__":
    main()
