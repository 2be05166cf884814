#!/usr/bin/env bash
# Load From Receiver (Ctrl+L) and Save To Receiver (Ctrl+S) through the real
# program, with a loop-mounted volume of the receiver's size as the receiver.
# $1: the tunebook executable, $2: tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    exit 1
}

[ "$(id -u)" = 0 ] || skip "mounting a loop device needs root"
for tool in Xvfb xdotool mkfs.ext2 flock mount umount; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done

work=$(mktemp -d /tmp/tunebook-e2e-receiver.XXXXXX)
rx=$work/rx
program_pid=
xvfb_pid=
mounted=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ -n "$mounted" ]; then umount "$rx" 2>/dev/null || umount -l "$rx"; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Only one receiver-sized volume at a time, or each search finds the other's.
exec 9>/tmp/tunebook-receiver-volume.lock
flock 9

truncate -s $((999 * 1024)) "$work/rx.img"
mkfs.ext2 -q -F -b 1024 -N 16 -m 0 "$work/rx.img" 999 || skip "mkfs.ext2 failed"
mkdir -p "$rx"
mount -o loop,minixdf "$work/rx.img" "$rx" 2>"$work/mount.err" ||
    skip "loop mount failed: $(cat "$work/mount.err")"
mounted=1
cp "$data/receiver/List.ini" "$data/receiver/User.ini" "$rx/"

mkdir -p "$work/program"
cp "$exe" "$work/program/tunebook"

exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=:$(head -n1 "$work/display")

"$work/program/tunebook" >"$work/program.log" 2>&1 &
program_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1)
[ -n "$wid" ] || fail "the window did not appear: $(cat "$work/program.log")"

# Waits up to 20 s for a condition given as a command.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# The Ctrl keys are the lists' own: a click in the list on view gives it the
# keyboard first.
press() {
    xdotool windowfocus --sync "$wid" 2>/dev/null
    xdotool mousemove --window "$wid" 300 200 click 1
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
