#!/usr/bin/python3
# Reads, through AT-SPI, where the adder's drawing lies in its client area after the test has
# scrolled it as far right and down as it goes: where the client area is smaller than the drawing,
# scroll bars are shown and the drawing's bottom-right corner is in view; elsewhere the drawing sits
# at the top-left. Usage: atspi_scroll.py CAPTION
import sys
import time

import pyatspi

from atspi_common import descendants, find_frame

caption = sys.argv[1]


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def check(frame):
    """What is wrong with the drawing's place, as a list of failures; empty when all is well."""
    everything = list(descendants(frame))
    bars = [n for n in everything if n.getRoleName() == "scroll bar" and n.getState().contains(pyatspi.STATE_SHOWING)]
    # The viewport is the parent of the drawing, which is the parent of the buttons.
    button = next(n for n in everything if n.name == "Закрыть")
    canvas = button.parent
    viewport = canvas.parent
    cx, cy, cw, ch = extents(canvas)
    vx, vy, vw, vh = extents(viewport)
    print(f"viewport {vw}x{vh} at {vx},{vy}; drawing {cw}x{ch} at {cx},{cy}; {len(bars)} scroll bars shown")
    failures = []
    for axis, start, size, vstart, vsize in (("x", cx, cw, vx, vw), ("y", cy, ch, vy, vh)):
        if size > vsize + 1:
            if abs((start + size) - (vstart + vsize)) > 1:
                failures.append(f"the drawing's far edge in {axis} is not in view: {start + size} against {vstart + vsize}")
        elif abs(start - vstart) > 1:
            failures.append(f"the drawing does not sit at the client area's edge in {axis}")
    needs = (cw > vw + 1) + (ch > vh + 1)
    if len(bars) < needs:
        failures.append(f"{needs} scroll bars needed, {len(bars)} shown")
    return failures


# The wheel's events reach the program through the X server, this question through the bus: the
# answer is waited for, up to a deadline, until the scrolling has arrived.
frame = find_frame(caption)
deadline = time.monotonic() + 10
failures = check(frame)
while failures and time.monotonic() < deadline:
    time.sleep(0.1)
    failures = check(frame)
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
