#!/usr/bin/env bash
# A shortwave source through the real program from the keyboard: Alt+S, O
# opens Schedule > Sources…; Insert adds a source whose address holds
# {season}, on a local HTTP server; F5 fetches it (the season b26 of the clock
# TUNEBOOK_TEST_UTC fixes, so sked-b26.csv is asked for). Browse Schedule then
# opens the kept copy from Kept Copies (Alt+K); On air now leaves three
# entries, added with Alt+A to the AM list. Once the window closes, the
# working copy holds them, and the sources file the fetched source.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool python3
e2e_init sources
e2e_build_wmdelete
mkdir -p "$work/site"
cp "$data/schedule/sked-t26.csv" "$work/site/sked-b26.csv"
e2e_serve_folder "$work/site"
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
TUNEBOOK_TEST_UTC=2026-12-19T13:30:00Z LC_ALL=C e2e_start_program "$exe"

xdotool mousemove --window "$window" 100 "$(at_y 54)" click 1
sleep 0.3
xdotool key --clearmodifiers alt+s
e2e_wait_menu
xdotool key --clearmodifiers o
sources=$(timeout 20 xdotool search --sync --onlyvisible --name '^Schedule Sources$' | head -n1) || true
[ -n "$sources" ] || fail "Alt+S, O did not open the sources window"
xdotool windowfocus --sync "$sources" 2>/dev/null || true
sleep 0.3

xdotool key --clearmodifiers Insert
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Add Source$' | head -n1) || true
[ -n "$dialog" ] || fail "Insert showed no Add Source dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.3
# Name, then the kind (shortwave already), then the address.
xdotool type --delay 20 "Shortwave schedule"
xdotool key --clearmodifiers Tab Tab
xdotool type --delay 20 "http://127.0.0.1:$(cat "$work/port")/sked-{season}.csv"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Add Source$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Add Source$' >/dev/null 2>&1 && fail "the dialog stayed open"
xdotool windowfocus --sync "$sources" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers F5
wait_for grep -q 'GET /sked-b26.csv' "$work/server.log" || fail "the season's file was not asked for"
sleep 0.5
"$work/wmdelete" "$sources"
sleep 0.3

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+s
e2e_wait_menu
xdotool key --clearmodifiers b
browser=$(timeout 20 xdotool search --sync --onlyvisible --name '^Browse Schedule$' | head -n1) || true
[ -n "$browser" ] || fail "Alt+S, B did not open the schedule window"
xdotool windowfocus --sync "$browser" 2>/dev/null || true
sleep 0.3
# The button's menu: its first entry is the kept copy.
xdotool key --clearmodifiers alt+k
sleep 0.5
xdotool key --clearmodifiers Down Return
sleep 0.5
xdotool key --clearmodifiers alt+n
sleep 0.4
xdotool key --clearmodifiers Tab
sleep 0.2
xdotool key --clearmodifiers space
sleep 0.2
xdotool key --clearmodifiers shift+Down
sleep 0.2
xdotool key --clearmodifiers shift+Down
sleep 0.2
xdotool key --clearmodifiers alt+a
sleep 0.5
box=$(xdotool search --onlyvisible --name '^Tunebook_Veltro-60$' 2>/dev/null | grep -vx "$window" | head -n1)
[ -z "$box" ] || fail "a message box came up"

"$work/wmdelete" "$browser"
sleep 0.3
e2e_close_program

list=$work/program/List.ini
grep -q $'^amnumber=7\r$' "$list" ||
    fail "the AM list does not hold its 4 rows and the 3 added: $(grep -a number "$list")"
for on in 'Long Wave One' 'Voice Weekend' 'Weekend Wrap'; do
    grep -q "^Programme=$on" "$list" || fail "$on, on the air, was not added"
done
ini=$work/user/config/tunebook/sources.ini
grep -q '^\[Shortwave schedule\]$' "$ini" || fail "the source was not kept: $(cat "$ini")"
grep -q '^Season=b26$' "$ini" || fail "the season of the copy was not kept: $(cat "$ini")"
ls "$work/user/cache/tunebook/sources/" | grep -q '\.csv$' || fail "no kept copy"
echo "PASS"
