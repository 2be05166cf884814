#!/bin/sh
# Formats a manual page as man does; groff's warnings fail the check (man
# itself still succeeds with them).
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$1" 2>&1 >/dev/null)
[ -z "$out" ] || { echo "$out"; exit 1; }
