#!/usr/bin/env python3
"""The contrast of a figure on a screenshot, as WCAG 2 works it out.

usage: tools/docs/contrast.py PICTURE X Y WIDTH HEIGHT [MINIMUM]

Within the rectangle the most frequent colour is taken as the background and the pixel that
stands out from it most as the figure's ink (the core of a letter, untouched by smoothing).
Prints both colours and the ratio; ends with 1 when the ratio is under MINIMUM (default 4.5).
Reads the picture through ImageMagick's `convert` (tools/install-deps.sh --docs)."""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def pixels(picture, x, y, w, h):
    text = subprocess.run(
        ["convert", picture, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
        check=True, capture_output=True, text=True).stdout
    for line in text.splitlines()[1:]:
        found = re.search(r"#([0-9A-Fa-f]{6})", line)
        if found:
            value = int(found.group(1), 16)
            yield (value >> 16 & 255, value >> 8 & 255, value & 255)


def main(argv):
    if len(argv) not in (6, 7):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    picture, x, y, w, h = argv[1], *map(int, argv[2:6])
    minimum = float(argv[6]) if len(argv) == 7 else 4.5
    counts = collections.Counter(pixels(picture, x, y, w, h))
    if not counts:
        print("no pixels in that rectangle", file=sys.stderr)
        return 2
    background = counts.most_common(1)[0][0]
    ink = max(counts, key=lambda c: ratio(c, background))
    measured = ratio(ink, background)
    hexed = lambda c: "#%02X%02X%02X" % c
    print(f"ink {hexed(ink)} on {hexed(background)}: {measured:.2f} : 1")
    return 0 if measured >= minimum else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
