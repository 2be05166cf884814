#!/usr/bin/env bash
# The real program under Xvfb: a frequency cell edited in place (double-click,
# type, Enter), a programme edited and committed by clicking another row, and a
# DRM record added through the dialog (Ctrl+N, typed fields, Enter). Closing the
# window must leave all three in the working copy.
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

# The close request a window manager sends (WM_DELETE_WINDOW).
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

# No bus to talk to: Qt's D-Bus thread otherwise leaves a libdbus buffer behind
# that the leak checker of a sanitized build reports at exit.
DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
    QT_QPA_PLATFORM=xcb "$work/program/tunebook" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1)
[ -n "$window" ] || { echo "no main window"; exit 1; }
sleep 0.5

# Cells of the DRM page, in window coordinates: the rows start under the tab
# strip and the header; the first two columns are a fifth of the list wide.
row_y() { echo $((54 + 20 * $1)); }
freq_x=200 prog_x=60

xdotool mousemove --window "$window" $freq_x "$(row_y 0)" sleep 0.2 click --repeat 2 --delay 80 1
sleep 0.3
xdotool key ctrl+a type --delay 20 5990
xdotool key Return
sleep 0.3

xdotool mousemove --window "$window" $prog_x "$(row_y 1)" sleep 0.2 click --repeat 2 --delay 80 1
sleep 0.3
xdotool key ctrl+a type --delay 20 "Radio X"
# A click on another row takes the focus from the editor, which commits.
xdotool mousemove --window "$window" $prog_x "$(row_y 0)" sleep 0.2 click 1
sleep 0.3

xdotool key ctrl+n
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Add List--\[DRM List\]$' | head -n1)
[ -n "$dialog" ] || { echo "no add dialog"; exit 1; }
sleep 0.3
# Programme, frequency, target (kept), start hour and minute, stop hour and minute.
xdotool type --delay 20 "New DRM"
xdotool key Tab type --delay 20 9999
xdotool key Tab Tab 6 Tab 5 Tab 7 Tab 0
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Add List' >/dev/null || break; sleep 0.1; done
if xdotool search --onlyvisible --name '^Add List' >/dev/null; then echo "the dialog stayed open"; exit 1; fi

"$work/wmdelete" "$window"
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not end"; exit 1; fi
wait "$app_pid" || { echo "exit status $?"; exit 1; }
app_pid=

# One section of the written List.ini, keys sorted, CR LF taken off.
section() {
    tr -d '\r' <"$work/program/List.ini" |
        awk -v s="[$1]" '$0 == s {on = 1; next} /^\[/ {on = 0} on' | sort
}
expect() {
    local got
    got=$(section "$1")
    [ "$got" = "$2" ] || { printf 'section %s:\n%s\nexpected:\n%s\n' "$1" "$got" "$2"; exit 1; }
}
expect 0DRMSchedule $'Frequency=5990\nProgramme=BBC World\nStartStopTimeUTC=0000-2400\nTarget=Europe\nUserDef=0'
expect 1DRMSchedule $'Frequency=07215\nProgramme=Radio X\nStartStopTimeUTC=1200-1300\nTarget=Asia\nUserDef=0'
expect 2DRMSchedule $'Frequency=9999\nProgramme=New DRM\nStartStopTimeUTC=06:05-07:00\nTarget=Local\nUserDef=0'
tr -d '\r' <"$work/program/List.ini" | grep -qx 'drmnumber=3' || { echo "count not 3"; exit 1; }
echo "edited in place and added through the dialog; working copy as expected"
