#!/bin/sh
# Formats a manual page as man does; groff's warnings fail the check (man
# itself still succeeds with them). With a version, the title line must carry
# it and a date (YYYY-MM-DD) as the build filled them in.
#
#   check-man-page.sh PAGE [VERSION]
if [ -n "$2" ]; then
  title=$(head -n1 "$1")
  echo "$title" | grep -Eq '^\.TH [A-Z-]+ 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}" "Tunebook '"$(echo "$2" | sed 's/\./\\./g')"'" ' ||
    { echo "no version $2 and date in: $title"; exit 1; }
fi
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$1" 2>&1 >/dev/null)
[ -z "$out" ] || { echo "$out"; exit 1; }
