#!/usr/bin/python3
# Reads the adder's window through AT-SPI, as Orca and other screen readers do, and checks what a
# listener meets: every item named, no decoration, operators read as words (in lower case, so that a
# synthesiser does not spell them), signals in the Latin letters of their fields, negations read,
# a formula's text as its name reads it, distinct field names, and the reading order. Prints the
# tree of the half adder as a listener meets it.
# Usage: atspi_tree.py CAPTION
import re
import sys

import pyatspi

from atspi_common import find_frame

caption = sys.argv[1]


def walk(node, depth, out):
    for child in node:
        if child is None:
            continue
        out.append((depth, child.getRoleName(), child.name or "", child))
        walk(child, depth + 1, out)


frame = find_frame(caption)
met = []
walk(frame, 0, met)
failures = []
names = [name for _, _, name, _ in met]

for depth, role, name, _ in met:
    if role in ("image", "icon"):
        failures.append(f"an image is reachable: {name!r}")
    if role in ("label", "static", "panel", "section", "text", "push button") and not name.strip():
        failures.append(f"an unnamed {role} is reachable")
    if "\\/" in name or "&" in name:
        failures.append(f"an operator spelled as a sign: {name!r}")
    if re.search(r"(?<!\w)(И|ИЛИ|НЕ)(?!\w)", name):
        failures.append(f"an operator in capitals: {name!r}")
    if re.search(r"(?<!\w)[ХРУС]\d", name):
        failures.append(f"a signal in Cyrillic letters: {name!r}")

fields = [name for _, role, name, _ in met if role == "text"]
if len(fields) != 9 or len(set(fields)) != 9:
    failures.append(f"the nine fields do not read apart: {fields}")

for spoken in ("S1 = ( X1 или Y1 ) и не ( X1 и Y1 )", "не ( X1 и Y1 )", "не P2", "( X2 или Y2 или P1 ) и не P2",
               "S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )"):
    if spoken not in names:
        failures.append(f"no item reads {spoken!r}")

# What a reader reviewing the window's text gets for a label is what its name says; for a gate box,
# the gate alone, since its formula is the label beside it.
for _, role, name, node in met:
    if role == "label":
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        expected = name.split(",")[0] if name.startswith("элемент ") else name
        if text.getText(0, -1) != expected:
            failures.append(f"a label's text {text.getText(0, -1)!r} is not {expected!r}")


def index(predicate, what):
    for i, name in enumerate(names):
        if predicate(name):
            return i
    failures.append(f"{what} is not reachable")
    return -1


order = [index(lambda n: n.startswith("Для выполнения операции"), "the instruction"),
         index(lambda n: n == "полусумматор", "the half adder"),
         index(lambda n: n == "полный одноразрядный сумматор", "the full adder"),
         index(lambda n: n == "Вычислить", "the Compute button")]
if order != sorted(order):
    failures.append(f"reading order is not instruction, half adder, full adder, buttons: {order}")

half = next((node for _, _, name, node in met if name == "полусумматор"), None)
if half is not None:
    print(f"{half.getRoleName()}: {half.name}")
    for child in half:
        print(f"  {child.getRoleName()}: {child.name}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(met)} items met; {len(failures)} failures")
sys.exit(1 if failures else 0)
