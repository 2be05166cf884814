#!/usr/bin/env bash
# Real mouse and keys on the real program under Xvfb: the AM page is chosen, the
# frequency cell of its first row double-clicked, a new value typed and Enter
# pressed; closing the window must write exactly that change into List.ini.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init startup-edit
e2e_build_wmdelete
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
e2e_start_program "$exe"

# The window is 820 wide: the AM page's tab, then its first row's frequency
# cell (the second of three columns of a third of the width each).
xdotool mousemove --window "$window" 110 "$(at_y 13)" click 1
sleep 0.3
xdotool mousemove --window "$window" 380 "$(at_y 54)" click --repeat 2 --delay 100 1
sleep 0.3
xdotool key --window "$window" ctrl+a BackSpace
xdotool type --window "$window" --delay 30 1500
xdotool key --window "$window" Return
sleep 0.3

e2e_close_program

# Exactly the one value changed: the first AM record's frequency, 198 -> 1500.
sed '/^\[0AMSchedule\]/{n;s/^Frequency=198\r$/Frequency=1500\r/}' \
    "$data/startup/List.expected.ini" >"$work/List.expected.ini"
! cmp -s "$work/List.expected.ini" "$data/startup/List.expected.ini" || { echo "bad expectation"; exit 1; }
cmp "$work/program/List.ini" "$work/List.expected.ini"
cmp "$work/program/User.ini" "$data/startup/User.expected.ini"
echo "edited by mouse and keys; List.ini holds the new frequency"
