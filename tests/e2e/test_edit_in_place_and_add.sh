#!/usr/bin/env bash
# The real program under Xvfb: a frequency cell edited in place (double-click,
# type, Enter), a programme edited and committed by clicking another row, and a
# DRM record added through the dialog (Ctrl+N, typed fields, Enter). Closing the
# window must leave all three in the working copy.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init edit-add
e2e_build_wmdelete
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
e2e_start_program "$exe"

# Cells of the DRM page, in window coordinates: the rows start under the tab
# strip and the header; the first two columns are a fifth of the list wide.
row_y() { at_y $((54 + 20 * $1)); }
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

e2e_close_program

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
