#!/usr/bin/env bash
# Lock files no running Tunebook holds (garbage, another computer's, a folder
# in its place) never keep the real program from starting; a running one still
# makes a second start end at once, touching nothing.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init stray-lock
e2e_build_wmdelete
e2e_start_xvfb
lock=$work/program/tunebook.lock

for stray in garbage other-host folder; do
    rm -rf "$lock"
    case $stray in
        garbage) printf 'not a lock at all\0\377' >"$lock" ;;
        other-host) printf '%s\ntunebook\nsome-other-computer\n' $$ >"$lock" ;;
        folder) mkdir "$lock" ;;
    esac
    cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
    e2e_start_program "$exe"
    [ -f "$lock" ] && head -n1 "$lock" | grep -qx "$program_pid" ||
        fail "$stray: the lock was not taken over"

    # A second start while this one runs ends at once and changes nothing.
    before=$(md5sum "$work/program/List.ini" "$lock")
    DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb timeout 20 "$work/program/tunebook" \
        >>"$work/program.log" 2>&1 || fail "$stray: the second start did not end cleanly"
    [ "$(md5sum "$work/program/List.ini" "$lock")" = "$before" ] ||
        fail "$stray: the second start touched the folder"

    e2e_close_program
    cmp "$work/program/List.ini" "$data/startup/List.expected.ini"
    [ ! -e "$lock" ] || fail "$stray: lock left behind"
done
echo "stray locks cleared; a running program still keeps its folder"
