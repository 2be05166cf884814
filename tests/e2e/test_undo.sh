#!/usr/bin/env bash
# Undo through the real program: Delete on a DRM row, Ctrl+Z; Sync From
# Internet from a local server, Ctrl+Z; then the same Delete once more. The
# working copies at close must equal those of a run that only deleted.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool python3 cmp
e2e_init undo
e2e_build_wmdelete
mkdir -p "$work/site"
printf '[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\nTarget=Europe\r\nLanguage=English\r\nProgramme=Scheduled\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n' \
    >"$work/site/schedule.ini"
e2e_serve_folder "$work/site"

fresh_folder() {
    rm -f "$work/program/"*.ini
    cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
    printf 'http://127.0.0.1:%s/schedule.ini\r\n' "$(cat "$work/port")" >"$work/program/config.ini"
}
delete_first_drm_row() {
    xdotool mousemove --window "$window" 100 "$(at_y 54)" click 1
    sleep 0.3
    xdotool key --clearmodifiers Delete
    sleep 0.3
}

e2e_start_xvfb

# The reference: one row deleted.
fresh_folder
e2e_start_program "$exe"
delete_first_drm_row
e2e_close_program
cp "$work/program/List.ini" "$work/List.deleted.ini"
cp "$work/program/User.ini" "$work/User.deleted.ini"
cmp -s "$work/List.deleted.ini" "$data/startup/List.expected.ini" &&
    fail "the Delete key changed nothing: the test could not tell an undo from no change"

fresh_folder
e2e_start_program "$exe"
delete_first_drm_row
xdotool key --clearmodifiers ctrl+z
sleep 0.3
xdotool key --clearmodifiers ctrl+i
e2e_other_window '^Tunebook_Veltro-60$' >/dev/null || fail "no message box after Ctrl+I"
grep -q 'GET /schedule.ini' "$work/server.log" || fail "the server was not asked for the schedule"
e2e_answer_box '^Tunebook_Veltro-60$'
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --clearmodifiers ctrl+z
sleep 0.3
delete_first_drm_row
e2e_close_program

cmp "$work/program/List.ini" "$work/List.deleted.ini" ||
    fail "List.ini differs from the delete-only run: $(grep -a -c Programme "$work/program/List.ini") programmes"
cmp "$work/program/User.ini" "$work/User.deleted.ini" || fail "User.ini differs from the delete-only run"
echo "PASS"
