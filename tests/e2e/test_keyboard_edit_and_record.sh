#!/usr/bin/env bash
# The real program under Xvfb, driven from the keyboard alone: on the AM page
# the arrows reach the second row's frequency, F2 edits it, a new value and
# Tab keep it and move the editor to the next row's programme, where a value
# and Enter keep that too. On the DRM page the arrows reach the first row's
# time, which no cell editor takes: F2 opens Edit Record, and a new start
# time with Enter replaces the row. Closing the window must leave every
# change in the working copy.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init keyboard-edit
e2e_build_wmdelete
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
e2e_start_program "$exe"
# The tool bar's icons come after the first frame; keys wait for them.
sleep 1

# One key at a time, each given time to land.
keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.2
    done
}

# The AM page (Ctrl+Tab from the list); Page Up and Home make the first cell current wherever the
# list's current cell was, then Down and Right reach row 2's frequency.
keys ctrl+Tab
sleep 0.3
keys Prior Home Down Right F2
xdotool key ctrl+a type --delay 20 999
keys Tab
xdotool type --delay 20 Third
keys Return

# Back to the DRM page (Ctrl+Shift+Tab from the list), to row 1's time.
keys ctrl+shift+Tab
sleep 0.3
keys Prior Home Right Right F2
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Edit Record$' | head -n1) || true
[ -n "$dialog" ] || fail "F2 on a DRM time opened no Edit Record dialog"
sleep 0.3
# Programme, frequency, target, then the start hour and minute.
keys Tab Tab Tab
xdotool type --delay 30 6
keys Tab
xdotool type --delay 30 30
sleep 0.2
keys Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Edit Record$' >/dev/null || break; sleep 0.1; done
if xdotool search --onlyvisible --name '^Edit Record$' >/dev/null; then fail "the dialog stayed open"; fi

e2e_close_program

# One section of the written List.ini, keys sorted, CR LF taken off.
section() {
    tr -d '\r' <"$work/program/List.ini" |
        awk -v s="[$1]" '$0 == s {on = 1; next} /^\[/ {on = 0} on' | sort
}
expect() {
    local got
    got=$(section "$1")
    [ "$got" = "$2" ] || fail "$(printf 'section %s:\n%s\nexpected:\n%s' "$1" "$got" "$2")"
}
expect 1AMSchedule $'Frequency=999\nProgramme=Gap\nUserDef=0'
expect 2AMSchedule $'Frequency=\nProgramme=Third\nUserDef=0'
expect 0DRMSchedule $'Frequency=3955\nProgramme=BBC World\nStartStopTimeUTC=06:30-24:00\nTarget=Europe\nUserDef=0'
# The rows not edited are as they were.
expect 0AMSchedule $'Frequency=198\nProgramme=Radio Four LW\nUserDef=0'
expect 1DRMSchedule "$(printf 'Frequency=07215\nProgramme=\xe4\xb8\xad\xe5\x9b\xbd\xe5\x9b\xbd\xe9\x99\x85\xe5\xb9\xbf\xe6\x92\xad\nStartStopTimeUTC=1200-1300\nTarget=Asia\nUserDef=0')"
echo "edited from the keyboard and through Edit Record; working copy as expected"
