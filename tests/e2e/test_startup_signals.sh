#!/usr/bin/env bash
# The real program under Xvfb, ended by SIGTERM, SIGINT and SIGHUP in turn
# (a kill, Ctrl+C, a closed terminal): every one runs the shutdown, which
# leaves exactly the writer's bytes and no lock behind.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }; done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

for signal in TERM INT HUP; do
    rm -rf "$work/program"
    mkdir "$work/program"
    cp "$exe" "$work/program/tunebook"
    cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"

    QT_QPA_PLATFORM=xcb "$work/program/tunebook" &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1)
    [ -n "$window" ] || { echo "no main window"; exit 1; }

    kill "-$signal" "$app_pid"
    for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app_pid" 2>/dev/null; then echo "SIG$signal did not end the program"; exit 1; fi
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    [ "$status" -eq 0 ] || { echo "SIG$signal: exit status $status"; exit 1; }

    cmp "$work/program/List.ini" "$data/startup/List.expected.ini"
    cmp "$work/program/User.ini" "$data/startup/User.expected.ini"
    [ ! -e "$work/program/tunebook.lock" ] || { echo "SIG$signal: lock left behind"; exit 1; }
    echo "SIG$signal: working copies as written"
done
