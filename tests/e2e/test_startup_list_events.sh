#!/usr/bin/env bash
# Real clicks and keys on the lists of the real program under Xvfb: Delete on a
# selected DRM row, a click on the AM list's Programme header, Ctrl+A on a
# selected FM row. Closing the window must write exactly those changes.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init list-events
e2e_build_wmdelete
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
e2e_start_program "$exe"

# Places in the 820-wide window: the tabs at y 13, the header at 35, the first
# row at 54.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click 100 "$(at_y 54)"                                   # DRM page: select the first row
xdotool key --window "$window" Delete; sleep 0.3
click 110 "$(at_y 13)"                                 # AM page
click 100 "$(at_y 35)"                                 # Programme header: descending
click 178 "$(at_y 13)"                                 # FM page
click 100 "$(at_y 54)"
xdotool key --window "$window" ctrl+a; sleep 0.3

e2e_close_program

crlf() { sed 's/$/\r/'; }
crlf >"$work/List.expected.ini" <<'INI'
 
[Total]
drmnumber=1
amnumber=4
fmnumber=1
[0DRMSchedule]
Frequency=07215
Programme=中国国际广播
StartStopTimeUTC=1200-1300
Target=Asia
UserDef=0
[0AMSchedule]
Frequency=198
Programme=Radio Four LW
UserDef=0
[1AMSchedule]
Frequency=400
Programme=Gap
UserDef=0
[2AMSchedule]
Frequency=
Programme=Fourth
UserDef=0
[3AMSchedule]
Frequency=
Programme=
UserDef=0
[0FMSchedule]
Frequency=88500
Programme=FM One
UserDef=0

[qlt update end]
INI
{
    sed -e 's/^favnumber=3\r$/favnumber=4\r/' -e '/^$/,$d' -e '/^\r$/,$d' "$data/startup/User.expected.ini"
    crlf <<'INI'
[3FAVSchedule]
Programme=FM One
Frequency=88500
TYPE=FM
UserDef=0

[qlt update end]
INI
} >"$work/User.expected.ini"
cmp "$work/program/List.ini" "$work/List.expected.ini"
cmp "$work/program/User.ini" "$work/User.expected.ini"
echo "Delete, header click and Ctrl+A reached their commands; the files hold them"
