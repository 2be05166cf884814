#!/usr/bin/env bash
# CSV through the real program, by keys alone: File > Export List of the DRM
# list into a file typed into the file dialog, Delete All Record from the
# command menu, File > Import of that file. Closing must write exactly what a
# run that changed nothing writes.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool cmp
e2e_init csv
e2e_build_wmdelete
e2e_start_xvfb

fresh_folder() {
    rm -f "$work/program/"*.ini
    cp "$data/rows/List.ini" "$data/rows/User.ini" "$work/program/"
}
# Types a path into the file dialog that has the keyboard and accepts it.
answer_file_dialog() {
    local dialog
    dialog=$(e2e_other_window "$1") || fail "no file dialog '$1'"
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    sleep 0.3
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key --clearmodifiers Return
    for _ in $(seq 100); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || break; sleep 0.1; done
    sleep 0.3
}

# The reference: start and close.
fresh_folder
e2e_start_program "$exe"
e2e_close_program
cp "$work/program/List.ini" "$work/List.reference.ini"

fresh_folder
e2e_start_program "$exe"
xdotool mousemove --window "$window" 100 "$(at_y 54)" click 1
sleep 0.3
xdotool key --clearmodifiers alt+f
e2e_wait_menu
xdotool key --clearmodifiers e
answer_file_dialog '^Export List$' "$work/drm.csv"
# The dialog is gone before the export writes; a loaded machine may take a while.
wait_for test -s "$work/drm.csv" || fail "no CSV was written"
head -n 1 "$work/drm.csv" | grep -q '^Programme,Frequency(kHz),Time(UTC),Target' ||
    fail "the CSV does not start with the DRM header: $(head -c 80 "$work/drm.csv")"

# Delete All Record: the last item of the command menu, then OK in its box.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool mousemove --window "$window" 100 "$(at_y 54)" click 3
e2e_wait_menu
xdotool key --clearmodifiers Up Return
e2e_answer_box '^Delete all List$'
sleep 0.3

xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --clearmodifiers alt+f
e2e_wait_menu
xdotool key --clearmodifiers i
answer_file_dialog '^Import$' "$work/drm.csv"
report=$(e2e_other_window '^Import') || fail "no import report"
xdotool windowfocus --sync "$report" 2>/dev/null
xdotool key --clearmodifiers Return
sleep 0.3
e2e_close_program

grep -q $'^drmnumber=3\r$' "$work/program/List.ini" || fail "the DRM list is not back: $(grep -a number "$work/program/List.ini")"
cmp "$work/program/List.ini" "$work/List.reference.ini" || fail "List.ini differs from a run that changed nothing"
echo "PASS"
