#!/usr/bin/env bash
# Sync From Internet (Ctrl+I on the DRM list) through the real program: the
# schedule comes from a local HTTP server named by config.ini, in Latin-1 as
# the services send it; the rebuilt DRM list reaches the working copy, in
# UTF-8, when the window closes.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool python3
e2e_init sync
e2e_build_wmdelete
mkdir -p "$work/site" "$work/program"
printf '[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\nTarget=Europe\r\nLanguage=Swedish\r\nProgramme=H\366rby\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n' \
    >"$work/site/schedule.ini"
e2e_serve_folder "$work/site"

cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
printf 'http://127.0.0.1:%s/schedule.ini\r\n' "$(cat "$work/port")" >"$work/program/config.ini"
e2e_start_xvfb
LC_ALL=C e2e_start_program "$exe"

# The Ctrl keys are the lists' own: a click in the DRM list gives it the keyboard.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool mousemove --window "$window" 300 200 click 1
sleep 0.3
xdotool key --clearmodifiers ctrl+i

# The outcome box: another visible window with the program's title (the
# progress window has a title of its own).
e2e_other_window '^Tunebook_Veltro-60$' >/dev/null || fail "no message box after Ctrl+I"
grep -q 'GET /schedule.ini' "$work/server.log" || fail "the server was not asked for the schedule"
[ ! -e "$work/program/DRMSchedule.ini" ] || fail "DRMSchedule.ini left after the sync"
e2e_answer_box '^Tunebook_Veltro-60$'

e2e_close_program

list=$work/program/List.ini
grep -q $'^drmnumber=1\r$' "$list" || fail "the DRM list does not hold one record: $(head -c 300 "$list")"
grep -q $'^Programme=H\xc3\xb6rby\r$' "$list" || fail "the programme is not Hörby in UTF-8"
grep -q $'^StartStopTimeUTC=06:00-07:00\r$' "$list" || fail "the time was not kept: $(grep -a StartStop "$list" | head -3)"
grep -q $'^Frequency=198\r$' "$list" || fail "the AM list changed"
echo "PASS"
