#!/usr/bin/python3
# Works the adder through AT-SPI, where no virtual keyboard reaches it (weston, KWin):
#   atspi_press.py CAPTION compute X1 Y1 X2 Y2   types the four digits into their fields, presses
#                                                Compute and prints P1 (out), P1 (in), S1, S2, P2
#   atspi_press.py CAPTION press BUTTON          presses the button of that name in the window
#   atspi_press.py CAPTION dismiss               presses OK in the application's alert
import sys
import time

import pyatspi

from atspi_common import descendants, find_frame

caption, command = sys.argv[1], sys.argv[2]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


def field(nodes, signal, place=""):
    for node in nodes:
        if node.getRoleName() == "text" and node.name.startswith(signal + ",") and place in node.name:
            return node
    sys.exit(f"FAIL: no field {signal} {place}")


def wait_text(node, previous, deadline):
    while time.monotonic() < deadline:
        text = node.queryText().getText(0, -1)
        if text != previous:
            return text
        time.sleep(0.05)
    return node.queryText().getText(0, -1)


frame = find_frame(caption)
nodes = list(descendants(frame))
if command == "compute":
    for signal, digit in zip(("X1", "Y1", "X2", "Y2"), sys.argv[3:7]):
        field(nodes, signal).queryEditableText().setTextContents(digit)
    outputs = [field(nodes, "P1", "на выходе"), field(nodes, "P1", "на входе"), field(nodes, "S1"),
               field(nodes, "S2"), field(nodes, "P2")]
    before = [node.queryText().getText(0, -1) for node in outputs]
    press(next(n for n in nodes if n.getRoleName() == "push button" and n.name == "Вычислить"))
    deadline = time.monotonic() + 30
    print(" ".join(wait_text(node, old, deadline) for node, old in zip(outputs, before)))
elif command == "press":
    press(next(n for n in nodes if n.getRoleName() == "push button" and n.name == sys.argv[3]))
elif command == "dismiss":
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window is not None and window.getRoleName() == "alert":
                press(next(n for n in descendants(window) if n.getRoleName() == "push button"))
                sys.exit(0)
    sys.exit("FAIL: no alert to dismiss")
