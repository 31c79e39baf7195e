#!/usr/bin/env bash
# A field holding a long text in the active window of a real desktop (Xvfb under openbox), the
# focus in it: the caret's ticks never reach the toolkit's editing engine, whose every tick works
# out the cursor's place in the whole text, while a short text's do; and after Home the long text
# shows its first characters as the toolkit shows them. The window-driving cases of form_tests, run
# on the real display instead of the offscreen one.
# Usage: field_e2e.sh FORM_TESTS
set -euo pipefail
form_tests=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"

start_display 1400x900
start_openbox
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 QT_FONT_DPI=96
"$form_tests" idleLongFieldDropsCaretTicks longTextShowsItsStartAfterHome
