# What the AT-SPI end-to-end scripts share: finding the adder's window on the accessibility bus, and
# walking what lies in it.
import sys
import time

import pyatspi


def find_frame(caption):
    """The top-level window named caption, waited for up to 60 seconds; exits the test without it."""
    deadline = time.monotonic() + 60
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == caption:
                    return window
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: no window named {caption!r} on the accessibility bus")
        time.sleep(0.1)


def descendants(node):
    """Every object below node, depth first, in the order the reader is given them."""
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)
