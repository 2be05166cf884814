#!/usr/bin/env bash
# Sync From Internet (Ctrl+I on the DRM list) through the real program: the
# schedule comes from a local HTTP server named by config.ini, in Latin-1 as
# the services send it; the rebuilt DRM list reaches the working copy, in
# UTF-8, when the window closes.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    [ -n "${work:-}" ] && [ -f "$work/program.log" ] && cat "$work/program.log"
    exit 1
}

for tool in Xvfb xdotool cc python3; do command -v "$tool" >/dev/null || skip "no $tool"; done
[ -f /usr/include/X11/Xlib.h ] || skip "no Xlib headers"

work=$(mktemp -d /tmp/tunebook-e2e-sync.XXXXXX)
program_pid=
xvfb_pid=
server_pid=
cleanup() {
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# xdotool cannot send WM_DELETE_WINDOW (windowclose destroys the window).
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
cc -o "$work/wmdelete" "$work/wmdelete.c" -lX11 || skip "cannot build the Xlib helper"

mkdir -p "$work/site" "$work/program"
printf '[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\nTarget=Europe\r\nLanguage=Swedish\r\nProgramme=H\366rby\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n' \
    >"$work/site/schedule.ini"

# A port of the system's choosing, written to a file once the server listens.
cat >"$work/serve.py" <<'PY'
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
import os; os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()
PY
python3 "$work/serve.py" "$work/site" "$work/port" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || skip "the HTTP server did not start: $(cat "$work/server.log")"

cp "$exe" "$work/program/tunebook"
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
printf 'http://127.0.0.1:%s/schedule.ini\r\n' "$(cat "$work/port")" >"$work/program/config.ini"

exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=:$(head -n1 "$work/display")

# No bus to talk to: Qt's D-Bus thread otherwise leaves a libdbus buffer behind
# that the leak checker of a sanitized build reports at exit.
DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
    QT_QPA_PLATFORM=xcb LC_ALL=C "$work/program/tunebook" >"$work/program.log" 2>&1 &
program_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1)
[ -n "$wid" ] || fail "the window did not appear"

# The Ctrl keys are the lists' own: a click in the DRM list gives it the keyboard.
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 300 200 click 1
sleep 0.3
xdotool key --clearmodifiers ctrl+i

# The outcome box: another visible window with the program's title (the
# progress window has a title of its own).
box=
for _ in $(seq 200); do
    box=$(xdotool search --onlyvisible --name '^Tunebook_Veltro-60$' 2>/dev/null | grep -vx "$wid" | head -n1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message box after Ctrl+I"
grep -q 'GET /schedule.ini' "$work/server.log" || fail "the server was not asked for the schedule"
[ ! -e "$work/program/DRMSchedule.ini" ] || fail "DRMSchedule.ini left after the sync"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Tunebook_Veltro-60$' 2>/dev/null | grep -qvx "$wid" || break
    sleep 0.1
done

"$work/wmdelete" "$wid"
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on WM_DELETE_WINDOW"
wait "$program_pid" || fail "exit status $?"
program_pid=

list=$work/program/List.ini
grep -q $'^drmnumber=1\r$' "$list" || fail "the DRM list does not hold one record: $(head -c 300 "$list")"
grep -q $'^Programme=H\xc3\xb6rby\r$' "$list" || fail "the programme is not Hörby in UTF-8"
grep -q $'^StartStopTimeUTC=06:00-07:00\r$' "$list" || fail "the time was not kept: $(grep -a StartStop "$list" | head -3)"
grep -q $'^Frequency=198\r$' "$list" || fail "the AM list changed"
echo "PASS"
