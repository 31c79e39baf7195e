#!/usr/bin/python3
# Drives Orca with the keyboard (xdotool) and reads what it said from its debug log: each step's
# utterances are the log's SPEECH OUTPUT lines that follow its key, until Orca has said what the step
# waits for and then stayed quiet. A key is sent only once Orca has handled the one before (the log
# shows the end of its press, and of what Orca did with it), so that a key meant for Orca never reaches the window while Orca is
# still busy with the last, whatever the machine's load. A step that does not hear what it waits for
# ends the run at once. Prints every utterance, so that a run shows what a student hears.
# Usage: orca_check.py DEBUG_LOG   (ORCA_EXPLORE=1: print only, check nothing)
import os
import re
import subprocess
import sys
import time

log_path = sys.argv[1]
explore = os.environ.get("ORCA_EXPLORE") == "1"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{")
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$", re.M)
PRESSED = re.compile(r"^\^{5} PROCESS ATSPI_KEY_PRESSED_EVENT", re.M)
CONSUMING = re.compile(r"^v{5} CONSUME ATSPI_KEY_PRESSED_EVENT", re.M)
CONSUMED = re.compile(r"^\^{5} CONSUME ATSPI_KEY_PRESSED_EVENT", re.M)
QUIET = 1.0      # seconds without speech that end a step
DEADLINE = 30.0  # seconds to wait for what a step must hear

NEGATED = ["не ( X1 и Y1 )", "S1 = ( X1 или Y1 ) и не ( X1 и Y1 )", "не P2", "( X2 или Y2 или P1 ) и не P2",
           "S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )"]
# Never said: an operator as a sign, an operator in capitals (spelled letter by letter), a signal in
# Cyrillic letters (named otherwise than its field).
NEVER = [re.compile(p) for p in (r"&", r"\\/", r"(?<!\w)(И|ИЛИ|НЕ)(?!\w)", r"(?<!\w)[ХР]\d")]

def log_text():
    if not os.path.exists(log_path):
        return ""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return log.read()

def spoken():
    return SPEECH.findall(log_text())

def brailled():
    return BRAILLE.findall(log_text())

def handled():
    """How many key presses Orca has handled: taken in, and done with where it acted on one."""
    text = log_text()
    pressed = len(PRESSED.findall(text))
    return pressed if len(CONSUMING.findall(text)) == len(CONSUMED.findall(text)) else pressed - 1

def words(utterance):
    return len(utterance.split())

def wait(since, hear, deadline=DEADLINE):
    """The utterances after the first `since`, once each text of hear is among them (or, where hear
    is empty, anything at all) or the deadline passed, and Orca has been quiet for QUIET seconds."""
    end = time.monotonic() + deadline
    last, count = time.monotonic(), since
    while True:
        said = spoken()[since:]
        if len(said) + since != count:
            count, last = len(said) + since, time.monotonic()
        heard = all(any(h in u for u in said) for h in hear) if hear else bool(said)
        now = time.monotonic()
        if (heard or now > end) and now - last >= QUIET:
            return said
        time.sleep(0.1)

def key(*keys, to_orca=True):
    """Sends keys and returns once Orca has handled the press of each (a chord such as shift+Tab is
    a press for each of its keys), or False at the deadline."""
    expected = handled() + sum(len(k.split("+")) for k in keys)
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)
    if not to_orca:
        return True
    end = time.monotonic() + DEADLINE
    while handled() < expected:
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True

failures = []
transcript = []

def give_up(why):
    for failure in failures + [why]:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)

def step(why, keys, hear=(), never=(), most=30, deadline=DEADLINE, to_orca=True, braille=(), first=None,
         last_braille=None):
    """to_orca: whether the keys pass through Orca (the window manager's own keys never reach it);
    braille: texts that the braille lines shown in the step must hold, each within one line;
    first: what the first utterance after the keys' own echo begins with; last_braille: what the last
    braille line of the step holds, the line left on the display until the next key."""
    since = len(spoken())
    braille_since = len(brailled())
    if keys and not key(*keys, to_orca=to_orca) and not explore:
        give_up(f"{why}: Orca did not handle {' '.join(keys)} within {DEADLINE:.0f} s")
    said = wait(since, list(hear), deadline)
    transcript.append((why, said))
    print(f"{why}:")
    for u in said:
        print(f"    {u}")
    if explore:
        return said
    for h in hear:
        if not any(h in u for u in said):
            give_up(f"{why}: did not hear {h!r}; heard {said!r}")
    shown = brailled()[braille_since:]
    for b in braille:
        if not any(b in line for line in shown):
            failures.append(f"{why}: braille did not show {b!r}; it showed {shown!r}")
    if last_braille is not None and not (shown and last_braille in shown[-1]):
        failures.append(f"{why}: the braille line left was not {last_braille!r}; it showed {shown!r}")
    if first is not None:
        # Orca echoes a key as its name followed by a space.
        spoken_after = [u for u in said if not u.endswith(" ")]
        if not spoken_after or not spoken_after[0].startswith(first):
            failures.append(f"{why}: first heard {spoken_after[:1]!r}, not {first!r}")
    for n in never:
        if any(n in u for u in said):
            failures.append(f"{why}: heard {n!r}")
    for u in said:
        if words(u) > most:
            failures.append(f"{why}: {words(u)} words in one utterance (at most {most}): {u!r}")
        for p in NEVER:
            if p.search(u):
                failures.append(f"{why}: {p.pattern!r} in {u!r}")
    return said

# Orca's start: the window, its instruction and the field that has the focus.
step("start", [], ["Модель полного одноразрядного сумматора", "X1, Первый разряд числа X"], most=40,
     deadline=60)

# One pass through the tab order: each move says the control and no formula.
tab_order = ["Y1, Первый разряд числа Y", "X2, Второй разряд числа X", "Y2, Второй разряд числа Y",
             "P1, Перенос из первого разряда, на выходе полусумматора",
             "P1, Перенос из первого разряда, на входе полного одноразрядного сумматора",
             "S1, Первый разряд суммы", "S2, Второй разряд суммы", "P2, Перенос из второго разряда",
             "Вычислить", "Очистить", "Закрыть", "X1, Первый разряд числа X"]
BUTTONS = {"Вычислить", "Очистить", "Закрыть"}
for i, name in enumerate(tab_order, 1):
    # The braille line shows the words speech says: a button's with its role, a field's with its end mark.
    shown = f"{name} нажимаемая кнопка" if name in BUTTONS else f"{name}  $l"
    step(f"Tab {i}", ["Tab"], [name], never=["="], braille=[shown])
step("Shift+Tab", ["shift+Tab"], ["Закрыть"], never=["="])
step("Tab", ["Tab"], ["X1, Первый"], never=["="])

# Four digits, X = 01 and Y = 11 as X2 X1 and Y2 Y1: 1 + 1 in the first digit, 0 + 1 and the carry in
# the second.
for digit, next_field in (("1", "Y1, "), ("1", "X2, "), ("0", "Y2, ")):
    step(f"type {digit}", [digit], [digit])
    step("Tab", ["Tab"], [next_field], never=["="])
step("type 1", ["1"], ["1"])
# Back into a filled field and on again: its name comes first, then its value, once.
for why, keys, name, value in (("Shift+Tab into X2 holding 0", ["shift+Tab"], "X2, Второй разряд числа X", "0"),
                               ("Tab into Y2 holding 1", ["Tab"], "Y2, Второй разряд числа Y", "1")):
    said = step(why, keys, [name, value], never=["="], first=name)
    if sum(u.split(" ", 1)[0].rstrip(".") == value for u in said) != 1:
        failures.append(f"{why}: did not hear its value {value!r} once: {said!r}")
# The title command says the window's title.
step("title", ["Insert+KP_Enter"], ["Модель полного одноразрядного сумматора"], never=["="])
for i, name in enumerate(tab_order[3:9], 1):
    step(f"Tab {i} to Compute", ["Tab"], [name[:12]], never=["="])

# Compute says what it computed, and the focus stays.
step("Compute", ["Return"], ["P1 = 1, S1 = 0, S2 = 0, P2 = 1"], last_braille="P1 = 1, S1 = 0, S2 = 0, P2 = 1.")

# Flat review, line by line from the top left: every formula is heard with its negations. Orca
# makes a line of what lies side by side, so a line may hold two formulas.
review = step("flat review", ["KP_Subtract"], ["Войти в режим общего осмотра"])
review += step("this line", ["KP_Up"], [], most=45)
for i in range(3):
    review += step(f"line above {i + 1}", ["KP_Home"], [], most=45, deadline=5)
for i in range(40):
    said = step(f"next line {i + 1}", ["KP_Page_Up"], [], most=45, deadline=5)
    if not said or said == review[-len(said):]:
        break
    review += said
step("leave flat review", ["KP_Subtract"], ["Выйти из режима общего осмотра"])
if not explore:
    for formula in NEGATED:
        if not any(formula in u for u in review):
            failures.append(f"flat review: did not hear {formula!r}")

# Clear says what it did, and the focus stays.
step("Tab to Clear", ["Tab"], ["Очистить"], never=["="])
step("Clear", ["Return"], ["Поля очищены"], last_braille="Поля очищены.")

# A bad text: the error box is announced with its message.
for i, name in enumerate(["Закрыть", "X1, Первый"], 1):
    step(f"Tab {i} to X1", ["Tab"], [name], never=["="])
step("type a", ["a"], ["a"])
for i, name in enumerate(tab_order[:9], 1):
    step(f"Tab {i} to Compute", ["Tab"], [name[:12]], never=["="])
step("Compute a bad text", ["Return"], ["'a' is not a valid integer value.", "Поле X1"],
     braille=["'a' is not a valid integer value. Поле X1 тревога OK нажимаемая кнопка"])
# The title command in the box says the box's title, then its message and note.
step("title of the box", ["Insert+KP_Enter"], ["adder 'a' is not a valid integer value. Поле X1"])
# Closed, the box leaves the focus on Compute; of the window only its title is heard again.
step("OK", ["Return"], ["Вычислить"], never=["Для выполнения"])

# A digit with a space after it: the box says which field and what in the text does not show.
for i, name in enumerate(["Очистить", "Закрыть"], 1):
    step(f"Tab {i} to X1", ["Tab"], [name], never=["="])
# From a button into a filled field, too, its name comes first.
step("Tab into X1 holding a", ["Tab"], ["X1, Первый", "a выделен"], never=["="], first="X1, Первый разряд числа X")
step("type 1", ["1"], ["1"])
step("type a space", ["space"], [])
for i, name in enumerate(tab_order[:9], 1):
    step(f"Tab {i} to Compute", ["Tab"], [name[:12]], never=["="])
said = step("Compute a digit and a space", ["Return"], ["'1 ' is not a valid integer value."])
if not any("'1 ' is not a valid integer value. Поле X1, пробел после числа" in u for u in said):
    failures.append(f"Compute a digit and a space: did not hear the note 'Поле X1, пробел после числа' "
                    f"after the message; heard {said!r}")
step("OK", ["Return"], ["Вычислить"], never=["Для выполнения"])

step("Alt+F4", ["alt+F4"], [], deadline=5, to_orca=False)

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{sum(len(s) for _, s in transcript)} utterances; {len(failures)} failures")
sys.exit(1 if failures else 0)
