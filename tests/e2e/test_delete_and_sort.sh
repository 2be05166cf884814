#!/usr/bin/env bash
# Real clicks and keys on the lists of the real program under Xvfb: a selection
# built by click, Shift+click and Ctrl+clicks deleted with the Delete key;
# header clicks sorting by text (case-insensitive, second click ascending) and
# by frequency value (first click descending, the selected mark staying at its
# row position). Closing the window must write exactly those changes.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool cmp
e2e_init rows
e2e_build_wmdelete
cp "$data/rows/List.ini" "$data/rows/User.ini" "$work/program/"
e2e_start_xvfb
e2e_start_program "$exe"

# Places in the 820-wide window, below the bars: tabs at y 13, headers at 35, row n at
# 54 + 20 (n - 1); the Programme column starts at x 0, Frequency at 265 on the
# AM and FM pages.
row_y() { at_y $((54 + 20 * ($1 - 1))); }
click() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1
    sleep 0.3
}
drm_tab_x=38 am_tab_x=110 fm_tab_x=178 prog_x=60 freq_x=400 header_y=$(at_y 35) tab_y=$(at_y 13)

# DRM: beta, Alpha, Gamma. Two clicks: descending, then ascending, ignoring case.
click $drm_tab_x $tab_y
click $prog_x $header_y
click $prog_x $header_y

# AM: rows 1 to 3 by click and Shift+click, row 2 taken out and row 5 added by
# Ctrl+click; Delete removes rows 1, 3 and 5.
click $am_tab_x $tab_y
click $prog_x "$(row_y 1)"
xdotool keydown shift
click $prog_x "$(row_y 3)"
xdotool keyup shift
xdotool keydown ctrl
click $prog_x "$(row_y 2)"
click $prog_x "$(row_y 5)"
xdotool keyup ctrl
xdotool key Delete
sleep 0.3

# FM: 104, 88.5, 99, 90.2 MHz with row 2 selected. A Frequency click sorts
# by value, descending (as text 104 would come first either way, so 99 before
# 90.2 tells them apart); row 2 stays selected and now holds 99.
click $fm_tab_x $tab_y
click $prog_x "$(row_y 2)"
click $freq_x $header_y
xdotool key Delete
sleep 0.3

e2e_close_program

crlf() { sed 's/$/\r/'; }
crlf >"$work/List.expected.ini" <<'INI'
 
[Total]
drmnumber=3
amnumber=2
fmnumber=3
[0DRMSchedule]
Frequency=3995
Programme=Alpha
StartStopTimeUTC=06:00-07:00
Target=Europe
UserDef=0
[1DRMSchedule]
Frequency=5990
Programme=beta
StartStopTimeUTC=12:00-13:00
Target=Asia
UserDef=0
[2DRMSchedule]
Frequency=15440
Programme=Gamma
StartStopTimeUTC=18:00-20:00
Target=China
UserDef=0
[0AMSchedule]
Frequency=603
Programme=B Two
UserDef=0
[1AMSchedule]
Frequency=1215
Programme=D Four
UserDef=0
[0FMSchedule]
Frequency=104000
Programme=FM 104
UserDef=0
[1FMSchedule]
Frequency=90200
Programme=FM 90.2
UserDef=0
[2FMSchedule]
Frequency=88500
Programme=FM 88.5
UserDef=0

[qlt update end]
INI
cmp "$work/program/List.ini" "$work/List.expected.ini" ||
    fail "working List.ini:$(echo; tr -d '\r' <"$work/program/List.ini")"
cmp "$work/program/User.ini" "$data/rows/User.ini" || fail "the favourites changed"
echo "PASS"
