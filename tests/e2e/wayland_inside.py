#!/usr/bin/python3
# Reads, through AT-SPI, whether the adder's window as the toolkit lays it out lies inside the
# surface that sway shows, WIDTH x HEIGHT logical pixels: the window is that size and every scroll
# bar shown lies inside it; given BUTTON, that button, once it has the focus (Tab scrolls the drawing
# to it), lies inside it clear of the scroll bars. Usage: wayland_inside.py CAPTION WIDTH HEIGHT [BUTTON]
import sys
import time

import pyatspi

from atspi_common import descendants, find_frame

caption, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
button_name = sys.argv[4] if len(sys.argv) > 4 else None


def extents(node, origin=(0, 0)):
    """Where node lies, from origin; the toolkit's idea of where the window is on the desktop is the
    same for every node, right or wrong, so only what lies between them counts."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x - origin[0], e.y - origin[1], e.width, e.height


def inside(box):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


frame = find_frame(caption)
failures = []
x, y, w, h = extents(frame)
origin = (x, y)
if (w, h) != (width, height):
    failures.append(f"the window is {w}x{h} inside, sway shows {width}x{height}")
everything = list(descendants(frame))
bars = [extents(n, origin) for n in everything if n.getRoleName() == "scroll bar" and n.getState().contains(pyatspi.STATE_SHOWING)]
failures += [f"a scroll bar at {bar} lies outside {width}x{height}" for bar in bars if not inside(bar)]
if button_name:
    button = next(n for n in everything if n.name == button_name and n.getRoleName() == "push button")
    focused = lambda: button.getState().contains(pyatspi.STATE_FOCUSED)
    deadline = time.monotonic() + 60
    while not focused() and time.monotonic() < deadline:
        time.sleep(0.1)
    if not focused():
        failures.append(f"{button_name} did not get the focus")
    box = extents(button, origin)
    if not inside(box) or any(overlaps(box, bar) for bar in bars):
        failures.append(f"{button_name} at {box} is not in view inside {width}x{height}")
    print(f"{button_name} at {box[0]},{box[1]} in {width}x{height}")
else:
    print(f"the window {w}x{h}, {len(bars)} scroll bars shown: {bars}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
