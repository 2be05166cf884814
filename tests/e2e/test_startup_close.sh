#!/usr/bin/env bash
# The real program started under Xvfb beside fixture working copies, closed
# through its window's close request (WM_DELETE_WINDOW, as a window manager
# sends it), must leave exactly the writer's bytes behind.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init startup-close
e2e_build_wmdelete
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
e2e_start_xvfb
e2e_start_program "$exe"

# Running: both working copies are UTF-16LE now.
for f in List.ini User.ini; do
    [ "$(head -c2 "$work/program/$f" | od -An -tx1 | tr -d ' ')" = fffe ] || { echo "$f not converted"; exit 1; }
done

e2e_close_program

cmp "$work/program/List.ini" "$data/startup/List.expected.ini"
cmp "$work/program/User.ini" "$data/startup/User.expected.ini"
[ ! -e "$work/program/tunebook.lock" ] || { echo "lock left behind"; exit 1; }
echo "closed by WM_DELETE_WINDOW; working copies as written"
