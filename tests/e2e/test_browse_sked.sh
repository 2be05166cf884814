#!/usr/bin/env bash
# The AM list from a shortwave schedule, through the real program from the
# keyboard: Alt+S and B open the schedule window; Open… reads sked-t26.csv
# typed into the file dialog; "On air now" at the clock TUNEBOOK_TEST_UTC
# fixes leaves three entries; all three are selected and added with Alt+A
# (Add to AM List). Once the window closes, the working copy holds those three
# AM records after the list's own, and none of the entries off the air.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init sked
e2e_build_wmdelete

cp "$data/schedule/sked-t26.csv" "$work/sked-t26.csv"
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
# Saturday 13:30 UTC: Long Wave One (every day), Voice Weekend (Sa,Su) and
# Weekend Wrap (Sa-Mo, November to March) are on air. No desktop named: Qt's
# own file dialog, which takes a typed path.
TUNEBOOK_TEST_UTC=2026-12-19T13:30:00Z XDG_CURRENT_DESKTOP= e2e_start_program "$exe"

# A row of the DRM list: Browse Schedule is the DRM page's.
xdotool mousemove --window "$window" 100 "$(at_y 54)" click 1
sleep 0.3
xdotool key --clearmodifiers alt+s
e2e_wait_menu
xdotool key --clearmodifiers b
browser=$(timeout 20 xdotool search --sync --onlyvisible --name '^Browse Schedule$' | head -n1) || true
[ -n "$browser" ] || fail "Alt+S, B did not open the schedule window"
xdotool windowfocus --sync "$browser" 2>/dev/null || true
sleep 0.3

xdotool key --clearmodifiers alt+o
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Open Schedule$' | head -n1) || true
[ -n "$dialog" ] || fail "Open… showed no file dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool type --delay 20 "$work/sked-t26.csv"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Open Schedule$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Open Schedule$' >/dev/null 2>&1 && fail "the file dialog stayed open"
xdotool windowfocus --sync "$browser" 2>/dev/null || true
sleep 0.3

# On air now (Alt+N), then Tab into the table: the three rows it shows.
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
[ -z "$box" ] || fail "a message box came up after Add to AM List"

"$work/wmdelete" "$browser"
sleep 0.3
e2e_close_program

list=$work/program/List.ini
grep -q $'^amnumber=7\r$' "$list" ||
    fail "the AM list does not hold its 4 rows and the 3 added: $(grep -a number "$list")"
# The AM sections in order: the list's own, then the three, frequencies as
# the AM list writes them (9420.0 is 9420).
am=$(awk '/^\[[0-9]+AMSchedule\]/{on=1; next} /^\[/{on=0} on' "$list" | tr -d '\r' |
    grep -e '^Programme=' -e '^Frequency=' | tr '\n' '|')
expected='Frequency=198|Programme=Radio Four LW|Frequency=400|Programme=Gap|'
expected+='Frequency=|Programme=|Frequency=|Programme=Fourth|'
expected+='Frequency=198|Programme=Long Wave One|Frequency=9420|Programme=Voice Weekend|'
expected+='Frequency=3995|Programme=Weekend Wrap|'
[ "$am" = "$expected" ] || fail "the AM records are not as expected: $am"
for off in 'Medium Night' 'Numbers Radio' 'Irregular Time' 'China; Radio' 'Too Low'; do
    grep -q "^Programme=$off" "$list" && fail "$off, off the air or refused, was added"
done
# The DRM list is as it was.
grep -q $'^drmnumber=2\r$' "$list" || fail "the DRM list changed: $(grep -a drmnumber "$list")"
echo "PASS"
