#!/usr/bin/env bash
# Real clicks and keys on the lists of the real program under Xvfb: Delete on a
# selected DRM row, a click on the AM list's Programme header, Ctrl+A on a
# selected FM row. Closing the window must write exactly those changes.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
for tool in Xvfb xdotool cc; do command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }; done
[ -f /usr/include/X11/Xlib.h ] || { echo "no Xlib headers"; exit 77; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Sends WM_DELETE_WINDOW, as a window manager does for the close button.
cat >"$work/wmdelete.c" <<'C'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display) return 3;
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
C
cc -o "$work/wmdelete" "$work/wmdelete.c" -lX11 || { echo "cannot build the Xlib helper"; exit 77; }

mkdir "$work/program"
cp "$exe" "$work/program/tunebook"
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

QT_QPA_PLATFORM=xcb "$work/program/tunebook" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1)
[ -n "$window" ] || { echo "no main window"; exit 1; }

# Places in the 820-wide window: the tabs at y 13, the header at 35, the first
# row at 54.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click 100 54                                   # DRM page: select the first row
xdotool key --window "$window" Delete; sleep 0.3
click 110 13                                   # AM page
click 100 35                                   # Programme header: descending
click 178 13                                   # FM page
click 100 54
xdotool key --window "$window" ctrl+a; sleep 0.3

"$work/wmdelete" "$window"
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not end on WM_DELETE_WINDOW"; exit 1; fi
wait "$app_pid" && status=0 || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }

crlf() { sed 's/$/\r/'; }
crlf >"$work/List.expected.ini" <<'INI'
 
[Total]
drmnumber=1
amnumber=4
fmnumber=1
[0DRMSchedule]
Frequency=07215
Programme=中国国际广播
StartStopTimeUTC=1200-1300
Target=Asia
UserDef=0
[0AMSchedule]
Frequency=198
Programme=Radio Four LW
UserDef=0
[1AMSchedule]
Frequency=400
Programme=Gap
UserDef=0
[2AMSchedule]
Frequency=
Programme=Fourth
UserDef=0
[3AMSchedule]
Frequency=
Programme=
UserDef=0
[0FMSchedule]
Frequency=88500
Programme=FM One
UserDef=0

[qlt update end]
INI
{
    sed -e 's/^favnumber=3\r$/favnumber=4\r/' -e '/^$/,$d' -e '/^\r$/,$d' "$data/startup/User.expected.ini"
    crlf <<'INI'
[3FAVSchedule]
Programme=FM One
Frequency=88500
TYPE=FM
UserDef=0

[qlt update end]
INI
} >"$work/User.expected.ini"
cmp "$work/program/List.ini" "$work/List.expected.ini"
cmp "$work/program/User.ini" "$work/User.expected.ini"
echo "Delete, header click and Ctrl+A reached their commands; the files hold them"
