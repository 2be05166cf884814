#!/usr/bin/env bash
# tunebook-cli with a loop-mounted volume of the receiver's size as the
# receiver: save, load back into an empty folder, the same lists shown; and a
# save while the real window holds the folder ends with 3 and touches nothing.
# $1: the tunebook executable, $2: tests/data. E2E_CLI: tunebook-cli.
# Exit 77 = skipped.
set -u
exe=$1
data=$2

. "$(dirname "$0")/lib.sh"

cli=${E2E_CLI:-}
[ -x "$cli" ] || skip "tunebook-cli was not built"
e2e_need Xvfb xdotool md5sum
e2e_init cli-receiver
e2e_mount_receiver
folder=$work/program
cp "$data/receiver/List.ini" "$data/receiver/User.ini" "$folder/"

"$cli" show --format json --folder "$folder" >"$work/saved.json" 2>"$work/cli.err" ||
    fail "show: $(cat "$work/cli.err")"
"$cli" save --folder "$folder" 2>"$work/cli.err" || fail "save: $(cat "$work/cli.err")"
grep -q "Saved to $rx" "$work/cli.err" || fail "save did not say where: $(cat "$work/cli.err")"
cmp -s "$rx/List.ini" "$data/receiver/List.ini" || fail "the receiver's List.ini differs"
cmp -s "$rx/User.ini" "$data/receiver/User.ini" || fail "the receiver's User.ini differs"
[ "$("$cli" receiver)" = "$rx" ] || fail "receiver printed $("$cli" receiver 2>&1), not $rx"

# Load into a folder with nothing in it: the same lists come back.
empty=$work/empty
mkdir "$empty"
"$cli" load --folder "$empty" 2>"$work/cli.err" || fail "load: $(cat "$work/cli.err")"
"$cli" show --format json --folder "$empty" >"$work/loaded.json" || fail "show after load"
cmp -s "$work/saved.json" "$work/loaded.json" ||
    fail "the loaded lists differ: $(diff "$work/saved.json" "$work/loaded.json")"
# Between runs the working copies are UTF-8, as a closed window leaves them.
head -c 2 "$empty/List.ini" | cmp -s - <(printf '\xff\xfe') && fail "List.ini left in UTF-16"

# A second save keeps the receiver's files it replaces, as the window does.
"$cli" save --folder "$empty" 2>"$work/cli.err" || fail "second save: $(cat "$work/cli.err")"
"$cli" backups --folder "$empty" >"$work/backups.txt" || fail "backups"
[ "$(tail -n +2 "$work/backups.txt" | wc -l)" = 1 ] || fail "one backup expected: $(cat "$work/backups.txt")"
tail -n 1 "$work/backups.txt" | grep -Eq ' 3 +0 +2 +1$' ||
    fail "the backup's counts: $(cat "$work/backups.txt")"

# A running window holds its folder: a save from the command line refuses.
e2e_start_xvfb
e2e_start_program "$exe"
before=$(cd "$work" && md5sum rx/List.ini rx/User.ini program/List.ini program/User.ini)
entries=$(ls -A "$folder" "$rx")
"$cli" save --folder "$folder" 2>"$work/cli.err"
status=$?
[ "$status" = 3 ] || fail "save beside the window: status $status, $(cat "$work/cli.err")"
grep -q "in use by a running Tunebook" "$work/cli.err" || fail "no reason: $(cat "$work/cli.err")"
[ "$(cd "$work" && md5sum rx/List.ini rx/User.ini program/List.ini program/User.ini)" = "$before" ] ||
    fail "the refused save changed a file"
[ "$(ls -A "$folder" "$rx")" = "$entries" ] || fail "the refused save left something behind"
echo "PASS"
