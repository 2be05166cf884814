#!/usr/bin/env bash
# Real mouse and keys on the real program under Xvfb: the AM page is chosen, the
# frequency cell of its first row double-clicked, a new value typed and Enter
# pressed; closing the window must write exactly that change into List.ini.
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

# The window is 820 wide: the AM page's tab, then its first row's frequency
# cell (the second of three columns of a third of the width each).
xdotool mousemove --window "$window" 110 13 click 1
sleep 0.3
xdotool mousemove --window "$window" 380 54 click --repeat 2 --delay 100 1
sleep 0.3
xdotool key --window "$window" ctrl+a BackSpace
xdotool type --window "$window" --delay 30 1500
xdotool key --window "$window" Return
sleep 0.3

"$work/wmdelete" "$window"
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not end on WM_DELETE_WINDOW"; exit 1; fi
wait "$app_pid" && status=0 || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }

# Exactly the one value changed: the first AM record's frequency, 198 -> 1500.
sed '/^\[0AMSchedule\]/{n;s/^Frequency=198\r$/Frequency=1500\r/}' \
    "$data/startup/List.expected.ini" >"$work/List.expected.ini"
! cmp -s "$work/List.expected.ini" "$data/startup/List.expected.ini" || { echo "bad expectation"; exit 1; }
cmp "$work/program/List.ini" "$work/List.expected.ini"
cmp "$work/program/User.ini" "$data/startup/User.expected.ini"
echo "edited by mouse and keys; List.ini holds the new frequency"
