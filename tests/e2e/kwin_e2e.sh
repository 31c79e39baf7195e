#!/usr/bin/env bash
# The real adder binary natively on Wayland under KWin (kwin_wayland --virtual): its window and
# title bar lie on the screen at 1024 x 600 at 100 % and at 640 x 400 logical pixels at 200 %, it computes what is
# typed into it, its error box opens over it, and it ends with one line of its own when the
# compositor goes away. Where each window lies is asked of KWin through its D-Bus scripting API (a
# script that prints every window's frame to KWin's log). KWin takes no virtual keyboard from
# another client: the fields and buttons are worked through AT-SPI.
# Usage: kwin_e2e.sh ADDER
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/compositor.sh"

# start_kwin WxH SCALE: a virtual KWin of one output of that size and scale, with its scripts' print()
# in its log, waited for until it answers on the bus.
start_kwin() {
    "${plain[@]}" QT_LOGGING_RULES='kwin_scripting=true' kwin_wayland --virtual --no-lockscreen \
        --no-global-shortcuts --no-kactivities --socket "$wayland" --width "${1%x*}" --height "${1#*x}" \
        --scale "$2" >"$work/kwin.log" 2>&1 &
    kwin_pid=$!
    pids+=($kwin_pid)
    poll 60 kwin_answers || fail "KWin did not start: $(tail -n 20 "$work/kwin.log")"
}
kwin_answers() { has_socket && kwin Scripting org.kde.kwin.Scripting.isScriptLoaded string:none >/dev/null 2>&1; }
stop_kwin() {
    kill "$kwin_pid" 2>/dev/null || true
    wait "$kwin_pid" 2>/dev/null || true
}
kwin() {
    local path=$1 method=$2
    shift 2
    way dbus-send --session --print-reply --dest=org.kde.KWin "/$path" "$method" "$@"
}

# view TITLE: "area-x area-y area-w area-h x y w h" of the window of that title, its whole frame, and
# of the area KWin maximises it to on its output; fails while there is none.

view() {
    local name=view$(date +%s%N) id
    printf '%s\n' "for (const c of workspace.clientList()) if (c.caption == '$1') {
        const a = workspace.clientArea(KWin.MaximizeArea, c), g = c.frameGeometry;
        print('$name', a.x, a.y, a.width, a.height, g.x, g.y, g.width, g.height); }
    print('$name', 'end');" >"$work/$name.js"
    id=$(kwin Scripting org.kde.kwin.Scripting.loadScript string:"$work/$name.js" string:$name | awk '/int32/ {print $2}')
    [[ -n "$id" ]] || return 1
    kwin "$id" org.kde.kwin.Script.run >/dev/null
    poll 30 grep -q "js: $name end" "$work/kwin.log" || return 1
    kwin Scripting org.kde.kwin.Scripting.unloadScript string:$name >/dev/null
    grep "js: $name " "$work/kwin.log" | grep -v " end$" | head -n1 | sed "s/.*js: $name //" | grep .
}
# on_screen TITLE: the window's frame lies wholly on the area.
on_screen() {
    local ax ay aw ah x y w h
    read -r ax ay aw ah x y w h < <(view "$1") || return 1
    ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah))
}
# over_window TITLE: the window is on the screen, and its centre over the main window's frame.
over_window() {
    local ax ay aw ah x y w h mx my mw mh
    on_screen "$1" || return 1
    read -r ax ay aw ah x y w h < <(view "$1") || return 1
    read -r ax ay aw ah mx my mw mh < <(view "$caption") || return 1
    ((x + w / 2 >= mx && x + w / 2 <= mx + mw && y + h / 2 >= my && y + h / 2 <= my + mh))
}
no_view() { ! view "$1" >/dev/null; }
report() {
    local ax ay aw ah x y w h
    read -r ax ay aw ah x y w h < <(view "$1")
    echo "$2: '$1' frame ${w}x$h at $x,$y; area ${aw}x$ah at $ax,$ay"
}
run_cases start_kwin stop_kwin 640x400
