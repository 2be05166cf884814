#!/usr/bin/env bash
# Load From Receiver (Ctrl+L) and Save To Receiver (Ctrl+S) through the real
# program, with a loop-mounted volume of the receiver's size as the receiver.
# $1: the tunebook executable, $2: tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init receiver
e2e_mount_receiver
cp "$data/receiver/List.ini" "$data/receiver/User.ini" "$rx/"
e2e_start_xvfb
e2e_start_program "$exe"

# The Ctrl keys are the lists' own: a click in the list on view gives it the
# keyboard first.
press() {
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool mousemove --window "$window" 300 200 click 1
    sleep 0.3
    xdotool key --clearmodifiers "$1"
}
working_copy_from_receiver() {
    head -c 2 "$work/program/List.ini" 2>/dev/null | cmp -s - <(printf '\xff\xfe') &&
        tr -d '\000' <"$work/program/List.ini" | grep -q 'Programme=Radio B'
}

press ctrl+l
wait_for working_copy_from_receiver ||
    fail "Ctrl+L did not load the receiver's files: $(cat "$work/program.log")"

# Save must bring back the removed file, and the receiver's files are in the
# writer's layout: the saved bytes are the receiver's own.
rm "$rx/User.ini"
press ctrl+s
wait_for test -s "$rx/User.ini" || fail "Ctrl+S did not write the receiver's User.ini"
wait_for cmp -s "$rx/User.ini" "$data/receiver/User.ini" || fail "User.ini differs after the save"
cmp -s "$rx/List.ini" "$data/receiver/List.ini" || fail "List.ini differs after the save"
backup=$(ls -d "$work/program/backups"/*/ 2>/dev/null | head -n1)
[ -n "$backup" ] && cmp -s "$backup/List.ini" "$data/receiver/List.ini" ||
    fail "the receiver's previous List.ini was not kept under backups/"
[ "$(ls -A "$rx" | sort | tr '\n' ' ')" = "List.ini User.ini lost+found " ] ||
    fail "the receiver holds more than its two files: $(ls -A "$rx")"
echo "PASS"
