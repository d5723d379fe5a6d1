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
PICTURE_LEFT, PICTURE_TOP, PICTURE_WIDTH, PICTURE_HEIGHT = 1380, 0, 10920, 8130
PIXEL_WIDTH, PIXEL_HEIGHT = 720, 540

# lblInfo(0..15): left, top in twips; each label is 1365 x 465.
LABEL_WIDTH, LABEL_HEIGHT = 1365, 465
LABELS = [
    (10080, 2370), (11490, 3330), (10140, 4380), (8610, 3360),  # Dreieck Kreis Kreuz Viereck
    (3840, 1200), (8370, 1200), (3810, 1890), (8400, 1950),     # L 1, R 1, L 2, R 2
    (3810, 630), (8400, 600),                                   # Select, Start
    (5310, 5670), (6900, 5670),                                 # L-Stick, R-Stick
    (2340, 2340), (3720, 3330), (2280, 4320), (930, 3300),      # Oben Rechts Unten Links
]

MARK_SIZE = 255  # Shape2: 255 x 255 twips


def px(x_twips):
    return (x_twips - PICTURE_LEFT) * PIXEL_WIDTH / PICTURE_WIDTH


def py(y_twips):
    return (y_twips - PICTURE_TOP) * PIXEL_HEIGHT / PICTURE_HEIGHT


def label_px(n):
    """Label n as (left, top, right, bottom) in picture pixels."""
    left, top = LABELS[n]
    return px(left), py(top), px(left + LABEL_WIDTH), py(top + LABEL_HEIGHT)


# ---------------------------------------------------------------- geometry (pixels)
RED = "#d21f1f"
GAP = 1.5      # arrow tips stop this far short of their label
AXIS = 356.5   # the pad's axis: halfway between the left and right labels

CROSS_LEFT = (106.0, 236.0)    # centre of the d-pad's arrow cross
CROSS_RIGHT = (620.0, 237.0)   # centre of the face buttons' arrow cross
SHAFT = 11.0                   # half width of a cross arm
HEAD = 19.0                    # half width of an arm's head
HEAD_LENGTH = 16.0

DPAD = (AXIS - 58, 163.0)   # the pad's d-pad
DPAD_ARM = 8.0              # half width of a d-pad arm
DPAD_LENGTH = 26.0          # centre to the end of an arm
FACE = (AXIS + 58, 163.0)   # centre of the four face buttons
FACE_DISTANCE = 20.0
FACE_RADIUS = 10.5
SELECT = (AXIS - 14, 150.0)
START = (AXIS + 14, 150.0)
PILL = (18.0, 9.0)
STICK_L = (AXIS - 30, 220.0)
STICK_R = (AXIS + 30, 220.0)
STICK_RADIUS = 18.0
SHOULDER_WIDTH, SHOULDER_HEIGHT = 40.0, 13.0
SHOULDER_INNER = 34.5          # inner end of a shoulder button, from the axis
SHOULDER_1_TOP, SHOULDER_2_TOP = 83.0, 99.0  # the lower row tucks under the body


def shoulder(side, row):
    """(left, top) of a shoulder button; side -1 left, +1 right; row 1 upper, 2 lower."""
    top = SHOULDER_1_TOP if row == 1 else SHOULDER_2_TOP
    if side < 0:
        return AXIS - SHOULDER_INNER - SHOULDER_WIDTH, top
    return AXIS + SHOULDER_INNER, top


def shoulder_centre(side, row):
    left, top = shoulder(side, row)
    return left + SHOULDER_WIDTH / 2, top + SHOULDER_HEIGHT / 2


def arm_tips(centre, top, right, bottom, left):
    """Tip of each arm of an arrow cross, stopping short of the labels given by number."""
    cx, cy = centre
    return {
        "top": (cx, label_px(top)[3] + GAP),
        "right": (label_px(right)[0] - GAP, cy),
        "bottom": (cx, label_px(bottom)[1] - GAP),
        "left": (label_px(left)[2] + GAP, cy),
    }


TIPS_LEFT = arm_tips(CROSS_LEFT, top=12, right=13, bottom=14, left=15)
TIPS_RIGHT = arm_tips(CROSS_RIGHT, top=0, right=1, bottom=2, left=3)


def arm_centre(centre, tip):
    """Middle of an arm's shaft, between the cross's centre square and the head."""
    cx, cy = centre
    tx, ty = tip
    length = abs(tx - cx) + abs(ty - cy)
    d = (SHAFT + length - HEAD_LENGTH) / 2
    return cx + d * (tx - cx) / length, cy + d * (ty - cy) / length


# Where each marker sits, as the centre in picture pixels.
MARKS_ON_PAD = [
    (FACE[0], FACE[1] - FACE_DISTANCE),   # 0 Dreieck
    (FACE[0] + FACE_DISTANCE, FACE[1]),   # 1 Kreis
    (FACE[0], FACE[1] + FACE_DISTANCE),   # 2 Kreuz
    (FACE[0] - FACE_DISTANCE, FACE[1]),   # 3 Viereck
    shoulder_centre(-1, 1), shoulder_centre(+1, 1),  # 4 L 1, 5 R 1
    shoulder_centre(-1, 2), shoulder_centre(+1, 2),  # 6 L 2, 7 R 2
    SELECT, START,                                   # 8, 9
    STICK_L, STICK_R,                                # 10, 11
    (DPAD[0], DPAD[1] - 17),                         # 12 Oben
    (DPAD[0] + 17, DPAD[1]),                         # 13 Rechts
    (DPAD[0], DPAD[1] + 17),                         # 14 Unten
    (DPAD[0] - 17, DPAD[1]),                         # 15 Links
]
MARKS_ON_RIGHT_ARROWS = [arm_centre(CROSS_RIGHT, TIPS_RIGHT[a])
                         for a in ("top", "right", "bottom", "left")]  # 20..23


# ---------------------------------------------------------------- SVG
def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def points(coords):
    return " ".join(f"{f(x)},{f(y)}" for x, y in coords)


def arrow_cross(centre, tips):
    """One outline for a four-way arrow cross: shafts from the centre square, heads at the tips."""
    cx, cy = centre
    w, h, k = SHAFT, HEAD, HEAD_LENGTH
    _, ty = tips["top"]
    rx, _ = tips["right"]
    _, by = tips["bottom"]
    lx, _ = tips["left"]
    p = [
        (cx - w, cy - w), (cx - w, ty + k), (cx - h, ty + k), (cx, ty), (cx + h, ty + k), (cx + w, ty + k),
        (cx + w, cy - w), (rx - k, cy - w), (rx - k, cy - h), (rx, cy), (rx - k, cy + h), (rx - k, cy + w),
        (cx + w, cy + w), (cx + w, by - k), (cx + h, by - k), (cx, by), (cx - h, by - k), (cx - w, by - k),
        (cx - w, cy + w), (lx + k, cy + w), (lx + k, cy + h), (lx, cy), (lx + k, cy - h), (lx + k, cy - w),
    ]
    return (f'<polygon points="{points(p)}" fill="#fff5f5" stroke="{RED}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>')


def line(coords):
    """A red line through the points, a dot at its start on the control, a head at its end."""
    (x0, y0) = coords[0]
    (xs, ys), (xe, ye) = coords[-2], coords[-1]
    length = ((xe - xs) ** 2 + (ye - ys) ** 2) ** 0.5
    ux, uy = (xe - xs) / length, (ye - ys) / length
    k, b = 9.0, 5.0
    base = (xe - k * ux, ye - k * uy)
    head = [(xe, ye), (base[0] + b * uy, base[1] - b * ux), (base[0] - b * uy, base[1] + b * ux)]
    shaft = coords[:-1] + [base]
    return (f'<polyline points="{points(shaft)}" fill="none" stroke="{RED}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            f'<polygon points="{points(head)}" fill="{RED}"/>\n'
            f'<circle cx="{f(x0)}" cy="{f(y0)}" r="3" fill="{RED}"/>')


def mirrored(coords):
    return [(2 * AXIS - x, y) for x, y in coords]


def pad_outline():
    """The pad's outline: a body with two lobes and two grips, symmetric about AXIS."""
    left = [  # left half, from the top centre to the bottom centre, as cubic segments
        ("M", [(AXIS, 110)]),
        ("L", [(AXIS - 56, 110)]),
        ("C", [(AXIS - 80, 110), (AXIS - 98, 128), (AXIS - 98, 160)]),
        ("C", [(AXIS - 99, 200), (AXIS - 118, 272), (AXIS - 110, 318)]),
        ("C", [(AXIS - 103, 350), (AXIS - 66, 354), (AXIS - 52, 324)]),
        ("C", [(AXIS - 40, 292), (AXIS - 26, 264), (AXIS, 264)]),
    ]
    d = [command + " " + points(pts) for command, pts in left]
    # The right half, back up to the top: each segment mirrored and walked backwards.
    right = []
    for i in range(len(left) - 1, 0, -1):
        previous = left[i - 1][1][-1]
        command, pts = left[i]
        if command == "C":
            right.append("C " + points(mirrored([pts[1], pts[0], previous])))
        else:
            right.append("L " + points(mirrored([previous])))
    return " ".join(d + right) + " Z"


def text(x, y, content, size=8.5, colour="#ffffff"):
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="DejaVu Sans, sans-serif" font-weight="bold" '
            f'font-size="{size}" fill="{colour}" text-anchor="middle" '
            f'dominant-baseline="central">{content}</text>')


def svg():
    parts = []
    add = parts.append
    add(f'<svg xmlns="http://www.w3.org/2000/svg" width="{PIXEL_WIDTH}" height="{PIXEL_HEIGHT}" '
        f'viewBox="0 0 {PIXEL_WIDTH} {PIXEL_HEIGHT}">')
    add('<rect width="100%" height="100%" fill="#ffffff"/>')

    # Shoulder buttons behind the body: upper row 1, lower row 2.
    for side in (-1, 1):
        for row in (1, 2):
            left, top = shoulder(side, row)
            add(f'<rect x="{f(left)}" y="{f(top)}" width="{f(SHOULDER_WIDTH)}" height="{f(SHOULDER_HEIGHT)}" '
                f'rx="5" fill="#7d8591" stroke="#3f454e" stroke-width="1.5"/>')
            name = ("L" if side < 0 else "R") + str(row)
            cx, cy = shoulder_centre(side, row)
            add(text(cx, cy, name))

    # Body.
    add(f'<path d="{pad_outline()}" fill="#b3bac4" stroke="#3f454e" stroke-width="2" '
        f'stroke-linejoin="round"/>')
    # Two shallow wells under the d-pad and the face buttons.
    for cx, cy in (DPAD, FACE):
        add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="34" fill="#a3abb6"/>')

    # D-pad.
    cx, cy = DPAD
    a, l = DPAD_ARM, DPAD_LENGTH
    cross = [(cx - a, cy - l), (cx + a, cy - l), (cx + a, cy - a), (cx + l, cy - a), (cx + l, cy + a),
             (cx + a, cy + a), (cx + a, cy + l), (cx - a, cy + l), (cx - a, cy + a), (cx - l, cy + a),
             (cx - l, cy - a), (cx - a, cy - a)]
    add(f'<polygon points="{points(cross)}" fill="#3b414a" stroke="#262a30" stroke-width="1.2" '
        f'stroke-linejoin="round"/>')
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):  # a small triangle on each arm
        mx, my = cx + dx * 17, cy + dy * 17
        tip = (mx + dx * 4, my + dy * 4)
        b1 = (mx - dx * 2 + dy * 4, my - dy * 2 + dx * 4)
        b2 = (mx - dx * 2 - dy * 4, my - dy * 2 - dx * 4)
        add(f'<polygon points="{points([tip, b1, b2])}" fill="#9aa2ad"/>')

    # Face buttons with their symbols.
    fx, fy = FACE
    d = FACE_DISTANCE
    symbol = '#e9edf2'
    for bx, by in ((fx, fy - d), (fx + d, fy), (fx, fy + d), (fx - d, fy)):
        add(f'<circle cx="{f(bx)}" cy="{f(by)}" r="{f(FACE_RADIUS)}" fill="#3b414a" '
            f'stroke="#262a30" stroke-width="1.2"/>')
    add(f'<polygon points="{points([(fx, fy - d - 5.5), (fx + 5, fy - d + 3.5), (fx - 5, fy - d + 3.5)])}" '
        f'fill="none" stroke="{symbol}" stroke-width="1.6" stroke-linejoin="round"/>')
    add(f'<circle cx="{f(fx + d)}" cy="{f(fy)}" r="5" fill="none" stroke="{symbol}" stroke-width="1.6"/>')
    add(f'<path d="M {f(fx - 4)},{f(fy + d - 4)} L {f(fx + 4)},{f(fy + d + 4)} '
        f'M {f(fx + 4)},{f(fy + d - 4)} L {f(fx - 4)},{f(fy + d + 4)}" stroke="{symbol}" '
        f'stroke-width="1.6" stroke-linecap="round"/>')
    add(f'<rect x="{f(fx - d - 4.5)}" y="{f(fy - 4.5)}" width="9" height="9" fill="none" '
        f'stroke="{symbol}" stroke-width="1.6"/>')

    # Select and Start.
    for (mx, my), angle in ((SELECT, -20), (START, 20)):
        add(f'<rect x="{f(mx - PILL[0] / 2)}" y="{f(my - PILL[1] / 2)}" width="{f(PILL[0])}" '
            f'height="{f(PILL[1])}" rx="4.5" fill="#3b414a" transform="rotate({angle} {f(mx)} {f(my)})"/>')

    # Sticks.
    for mx, my in (STICK_L, STICK_R):
        add(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(STICK_RADIUS + 3)}" fill="#8d95a1"/>')
        add(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(STICK_RADIUS)}" fill="#2f343b" '
            f'stroke="#1f2328" stroke-width="1.2"/>')
        add(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(STICK_RADIUS - 6)}" fill="none" '
            f'stroke="#4a515b" stroke-width="1.5"/>')

    # Arrow crosses, with a small sign in the centre square.
    add(arrow_cross(CROSS_LEFT, TIPS_LEFT))
    cx, cy = CROSS_LEFT
    add(f'<path d="M {f(cx - 6)},{f(cy)} L {f(cx + 6)},{f(cy)} M {f(cx)},{f(cy - 6)} L {f(cx)},{f(cy + 6)}" '
        f'stroke="#6b727d" stroke-width="3.5"/>')
    add(arrow_cross(CROSS_RIGHT, TIPS_RIGHT))
    cx, cy = CROSS_RIGHT
    for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0)):
        add(f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="2.3" fill="#6b727d"/>')

    # Lines from the shoulder buttons, Select, Start and the sticks to their labels.
    def edge_left(n, y):
        return label_px(n)[2] + GAP, y

    def edge_right(n, y):
        return label_px(n)[0] - GAP, y

    for side, n1, n2 in ((-1, 4, 6), (1, 5, 7)):
        edge = edge_left if side < 0 else edge_right
        for row, n in ((1, n1), (2, n2)):
            left, top = shoulder(side, row)
            start_x = left if side < 0 else left + SHOULDER_WIDTH
            start = (start_x, top + SHOULDER_HEIGHT / 2)
            l_top, l_bottom = label_px(n)[1], label_px(n)[3]
            target_y = (l_top + l_bottom) / 2 if row == 1 else l_top + 9
            add(line([start, edge(n, target_y)]))

    for (mx, my), n, edge in ((SELECT, 8, edge_left), (START, 9, edge_right)):
        y = (label_px(n)[1] + label_px(n)[3]) / 2
        add(line([(mx, my - PILL[1] / 2 - 1), (mx, y), edge(n, y)]))

    for (mx, my), n in ((STICK_L, 10), (STICK_R, 11)):
        add(line([(mx, my + STICK_RADIUS + 1), (mx, label_px(n)[1] - GAP)]))

    add('</svg>')
    return "\n".join(parts) + "\n"


# ---------------------------------------------------------------- header
def twips_place(centre):
    """Left, top of a 255 x 255 marker centred on a picture point, to whole pixels (15 twips)."""
    x = PICTURE_LEFT + centre[0] * PICTURE_WIDTH / PIXEL_WIDTH - MARK_SIZE / 2
    y = PICTURE_TOP + centre[1] * PICTURE_HEIGHT / PIXEL_HEIGHT - MARK_SIZE / 2
    return 15 * round(x / 15), 15 * round(y / 15)


def header():
    def table(places, names):
        rows = [f"    {{{l}, {t}}},  // {name}" for (l, t), name in zip(places, names)]
        return "\n".join(rows)

    names = ["Dreieck", "Kreis", "Kreuz", "Viereck", "L 1", "R 1", "L 2", "R 2", "Select", "Start",
             "L-Stick", "R-Stick", "Oben", "Rechts", "Unten", "Links"]
    return f"""#pragma once
// Written by scripts/make_pad_picture.py together with ui/pictures/pad.svg and pad.png;
// change the script and run it again rather than editing this file, so that the drawing,
// the labels and the markers stay in agreement.
// Places on the button dialog's client area, in twips (15 twips are one pixel).

#include <array>

namespace tolvani::ui {{

struct TwipsPlace {{
  int left;
  int top;
}};

// imgHintergrund: the {PIXEL_WIDTH} x {PIXEL_HEIGHT} picture, stretched over this rectangle.
inline constexpr int kPictureLeft = {PICTURE_LEFT};
inline constexpr int kPictureTop = {PICTURE_TOP};
inline constexpr int kPictureWidth = {PICTURE_WIDTH};
inline constexpr int kPictureHeight = {PICTURE_HEIGHT};

// lblInfo(0..15), by pad button number; the picture's arrows end at these labels.
inline constexpr int kInfoWidth = {LABEL_WIDTH};
inline constexpr int kInfoHeight = {LABEL_HEIGHT};
inline constexpr std::array<TwipsPlace, 16> kInfoPlaces = {{{{
{table(LABELS, names)}
}}}};

// Shape2(0..15): {MARK_SIZE} x {MARK_SIZE} marks on the drawn control of each pad button.
inline constexpr int kMarkSize = {MARK_SIZE};
inline constexpr std::array<TwipsPlace, 16> kMarksOnPad = {{{{
{table([twips_place(m) for m in MARKS_ON_PAD], names)}
}}}};

// Shape2(20..23): the second marks of the face buttons 0..3, on their arms of the right arrow cross.
inline constexpr std::array<TwipsPlace, 4> kMarksOnRightArrows = {{{{
{table([twips_place(m) for m in MARKS_ON_RIGHT_ARROWS], names[:4])}
}}}};

}}  // namespace tolvani::ui
"""


def main():
    pictures = ROOT / "ui" / "pictures"
    pictures.mkdir(parents=True, exist_ok=True)
    (pictures / "pad.svg").write_text(svg(), encoding="utf-8")
    (ROOT / "ui" / "pad_picture.h").write_text(header(), encoding="utf-8")
    rsvg = shutil.which("rsvg-convert")
    if rsvg is None:
        raise SystemExit("rsvg-convert is missing (apt-get install librsvg2-bin); pad.png not rendered")
    subprocess.run([rsvg, "-w", str(PIXEL_WIDTH), "-h", str(PIXEL_HEIGHT), "-b", "white",
                    "-o", str(pictures / "pad.png"), str(pictures / "pad.svg")], check=True)


if __name__ == "__main__":
    main()
