# What the AT-SPI end-to-end scripts share: finding the adder's window on the accessibility bus.
import sys
import time

import pyatspi


def find_frame(caption):
    """The top-level window named caption, waited for up to ten seconds; exits the test without it."""
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == caption:
                    return window
        time.sleep(0.1)
    sys.exit(f"FAIL: no window named {caption!r} on the accessibility bus")
