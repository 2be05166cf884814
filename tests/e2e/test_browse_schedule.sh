#!/usr/bin/env bash
# Browse Schedule through the real program, from the keyboard: Alt+S and B
# open the schedule window; Open… reads a schedule file typed into the file
# dialog; "On air now" at the clock TUNEBOOK_TEST_UTC fixes leaves two
# entries; both are selected and added to the DRM list. Once the window
# closes, the working copy holds those two after the list's own rows, and none
# of the entries that were off the air.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init browse
e2e_build_wmdelete

# Saturday 13:30 UTC. Off the air then: the weekday entry (first, so that the
# real clock on a weekday afternoon would pick it), the early and evening
# ones, and the one over midnight.
entry() {
    printf 'StartStopTimeUTC=%s\r\nDays[SMTWTFS]=%s\r\nFrequency=%s\r\nTarget=Europe\r\nLanguage=English\r\nProgramme=%s\r\nSite=x\r\nCountry=y\r\nPower=1\r\n' "$@"
}
{
    printf '[DRMSchedule]\r\n'
    entry 1300-1400 0111110 6000 Weekdays
    entry 0600-0700 1111111 3995 Early
    entry 1300-1400 1111111 5875 'Noon One'
    entry 2200-0300 1111111 3965 Late
    entry 1200-1500 1111111 7325 'Noon Two'
    entry 1800-1900 1111111 9670 Evening
} >"$work/browse.ini"

cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
# No desktop named: Qt's own file dialog, which takes a typed path.
TUNEBOOK_TEST_UTC=2026-12-19T13:30:00Z XDG_CURRENT_DESKTOP= e2e_start_program "$exe"

# A row of the DRM list: the keyboard is the window's.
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
xdotool type --delay 20 "$work/browse.ini"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Open Schedule$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Open Schedule$' >/dev/null 2>&1 && fail "the file dialog stayed open"
xdotool windowfocus --sync "$browser" 2>/dev/null || true
sleep 0.3

# On air now (Alt+N takes the focus to the box), then Tab into the table:
# the first two rows it shows are selected and added.
xdotool key --clearmodifiers alt+n
sleep 0.4
xdotool key --clearmodifiers Tab
sleep 0.2
xdotool key --clearmodifiers space
sleep 0.2
xdotool key --clearmodifiers shift+Down
sleep 0.2
xdotool key --clearmodifiers alt+a
sleep 0.5
# No box may have come up (the limit, a failure).
box=$(xdotool search --onlyvisible --name '^Tunebook_Veltro-60$' 2>/dev/null | grep -vx "$window" | head -n1)
[ -z "$box" ] || fail "a message box came up after Add to DRM List"

"$work/wmdelete" "$browser"
sleep 0.3
e2e_close_program

list=$work/program/List.ini
grep -q $'^drmnumber=4\r$' "$list" ||
    fail "the DRM list does not hold its 2 rows and the 2 added: $(grep -a number "$list")"
grep -q $'^Programme=Noon One\r$' "$list" || fail "Noon One was not added"
grep -q $'^Programme=Noon Two\r$' "$list" || fail "Noon Two was not added"
for off in Weekdays Early Late Evening; do
    grep -q "^Programme=$off" "$list" && fail "$off, off the air at the fixed clock, was added"
done
# After the list's own rows, in the order the table showed them.
order=$(grep -a -o -e '^Programme=BBC World' -e '^Programme=Noon One' -e '^Programme=Noon Two' "$list" | tr '\n' '|')
[ "$order" = "Programme=BBC World|Programme=Noon One|Programme=Noon Two|" ] ||
    fail "the rows are not in order: $order"
echo "PASS"
