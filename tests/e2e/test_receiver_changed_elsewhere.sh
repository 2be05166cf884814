#!/usr/bin/env bash
# The receiver changed behind the program's back, through the real program and
# the real command line, with loop-mounted volumes of the receiver's size: the
# first save to a new receiver asks nothing; a station added on the volume
# after a load is shown before a save, Cancel keeps it, Save Anyway writes and
# leaves a backup; with two such volumes the program asks which one and never
# writes the other. The command line's diff and save say the same.
# $1: the tunebook executable, $2: tests/data. E2E_CLI: tunebook-cli.
# Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

# Volumes of the receiver's size that other runs mount meanwhile would each
# be a receiver here too.
E2E_RECEIVER=1
e2e_private_mounts "$@"
cli=${E2E_CLI:-}
[ -x "$cli" ] || skip "tunebook-cli was not built"
e2e_need Xvfb xdotool md5sum
e2e_init changed-elsewhere
e2e_mount_receiver
cp "$data/receiver/List.ini" "$data/receiver/User.ini" "$rx/"
# The program and the command line remember receivers here, not in the
# user's own state.
export XDG_STATE_HOME=$work/user/state
rx2=
rx2_mounted=
trap '[ -n "$rx2_mounted" ] && { umount "$rx2" 2>/dev/null || umount -l "$rx2"; }; e2e_cleanup' EXIT
e2e_start_xvfb
e2e_start_program "$exe"
# The window takes keys once it is fully up; a loaded machine takes a while.
sleep 1

press() {
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool mousemove --window "$window" 300 200 click 1
    sleep 0.3
    xdotool key --clearmodifiers "$1"
}
backups() { ls -d "$work/program/backups"/*/ 2>/dev/null | wc -l; }
# Counted each time wait_for asks, not once when it is called.
backups_are() { [ "$(backups)" = "$1" ]; }
loaded() { tr -d '\000' <"$work/program/List.ini" | grep -q 'Radio B'; }
elsewhere='^The receiver was changed elsewhere since '
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Gives a window that came up the keyboard, and the time to take it.
focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    sleep 0.5
}

# A receiver this program never saw: Save asks nothing and writes (the
# receiver's old files kept as a backup).
press ctrl+s
wait_for backups_are 1 || fail "the first save did not write: $(cat "$work/program.log")"
sleep 0.5
no_window "$elsewhere" || fail "the first save to a new receiver asked"
grep -q 'drmnumber=0' "$rx/List.ini" || fail "the first save did not write the empty lists"

# Load from it, then the receiver stores a station of its own.
cp "$data/receiver/List.ini" "$data/receiver/User.ini" "$rx/"
press ctrl+l
wait_for loaded || fail "Ctrl+L did not load"
sed -i 's/drmnumber=3/drmnumber=4/' "$rx/List.ini"
printf '[3DRMSchedule]\r\nFrequency=9999\r\nProgramme=Scanned\r\nStartStopTimeUTC=00:00-24:00\r\nTarget=Here\r\n' >>"$rx/List.ini"
changed=$(md5sum <"$rx/List.ini")

# Save: the comparison comes first; Cancel (Escape, or Return: the default) keeps it.
press ctrl+s
question=$(e2e_other_window "$elsewhere") || fail "no question before overwriting the changed receiver"
focus "$question"
xdotool key --clearmodifiers Return
wait_for no_window "$elsewhere" || fail "Return did not close the question"
[ "$(md5sum <"$rx/List.ini")" = "$changed" ] || fail "Cancel wrote to the receiver"
[ "$(backups)" = 1 ] || fail "Cancel kept a backup"

# Save again: Save Anyway (Alt+A) writes, the station kept in a backup.
press ctrl+s
question=$(e2e_other_window "$elsewhere") || fail "no question the second time"
focus "$question"
xdotool key --clearmodifiers alt+a
wait_for backups_are 2 || fail "Save Anyway did not write"
grep -q Scanned "$rx/List.ini" && fail "Save Anyway left the receiver as it was"
newest=$(ls -d "$work/program/backups"/*/ | sort | tail -n1)
grep -q Scanned "$newest/List.ini" || fail "the station added elsewhere is not in the backup"

# A second volume of the receiver's size: the program asks which, and writes
# only the one chosen.
truncate -s $((999 * 1024)) "$work/rx2.img"
mkfs.ext2 -q -F -b 1024 -N 16 -m 0 "$work/rx2.img" 999 || skip "mkfs.ext2 failed"
rx2=$work/rx2
mkdir -p "$rx2"
mount -o loop,minixdf "$work/rx2.img" "$rx2" || skip "the second loop mount failed"
rx2_mounted=1
first=$(cd "$rx" && md5sum List.ini User.ini)
sleep 1.5
press ctrl+s
chooser=$(e2e_other_window '^Choose the Receiver$') || fail "two receivers and no question"
focus "$chooser"
# The first is current; the second is $rx2 (in path order).
xdotool key --clearmodifiers Down Return
wait_for test -s "$rx2/List.ini" || fail "the chosen receiver was not written"
[ "$(cd "$rx" && md5sum List.ini User.ini)" = "$first" ] || fail "a save landed on the other receiver"
e2e_build_wmdelete
e2e_close_program

# The command line: several receivers need --receiver, and it saves there only.
"$cli" save --folder "$work/program" 2>"$work/cli.err"
[ $? = 1 ] || fail "save with two receivers and no --receiver did not end with 1"
grep -q "$rx2" "$work/cli.err" || fail "the receivers were not listed: $(cat "$work/cli.err")"
"$cli" diff --receiver "$rx2" --folder "$work/program" >"$work/diff.txt"
[ $? = 0 ] || fail "diff after a save: $(cat "$work/diff.txt")"
# The receiver's scan again: diff tells (1), save refuses and shows it, --force writes.
sed -i 's/Programme=Radio A/Programme=Radio Z/' "$rx2/List.ini"
"$cli" diff --receiver "$rx2" --folder "$work/program" >"$work/diff.txt"
[ $? = 1 ] || fail "diff did not see the change"
grep -q 'Radio Z' "$work/diff.txt" || fail "diff did not show the change: $(cat "$work/diff.txt")"
"$cli" diff --format json --receiver "$rx2" --folder "$work/program" | grep -q '"changed": 1' ||
    fail "diff's JSON did not count the change"
"$cli" save --receiver "$rx2" --folder "$work/program" 2>"$work/cli.err"
[ $? = 1 ] || fail "save over a receiver changed elsewhere did not refuse"
grep -q 'changed elsewhere since' "$work/cli.err" || fail "no comparison: $(cat "$work/cli.err")"
grep -q 'Radio Z' "$rx2/List.ini" || fail "the refused save wrote"
"$cli" save --force --receiver "$rx2" --folder "$work/program" 2>"$work/cli.err" ||
    fail "save --force: $(cat "$work/cli.err")"
grep -q 'Radio Z' "$rx2/List.ini" && fail "save --force did not write"
[ "$(cd "$rx" && md5sum List.ini User.ini)" = "$first" ] || fail "the command line wrote the other receiver"
echo "PASS"
