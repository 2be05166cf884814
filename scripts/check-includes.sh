#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder listed after it in the folder map of
# CONTRIBUTING.md: folder map ("The source, folder by folder"): each folder may use only the ones
# before it. A subfolder (src/schedule/network) counts as its folder. A folder
# of src/ the map does not list fails too, so the map follows the tree.
#
#   scripts/check-includes.sh [ROOT]              check ROOT (default: this tree)
#   scripts/check-includes.sh --self-test [ROOT]  plant includes in a copy of
#       ROOT's src/ and CONTRIBUTING.md and check that each wrong one is caught
set -euo pipefail

check() {
    local root=$1
    local order
    # The map's items, in order: "- `src/model`: ..." gives model.
    order=$(sed -n 's/^- `src\/\([A-Za-z0-9_]*\)`:.*/\1/p' "$root/CONTRIBUTING.md")
    if [ -z "$order" ]; then
        echo "$root/CONTRIBUTING.md: no folder map found" >&2
        return 1
    fi
    # The floors, lowest first ("model < files, find < ..."): folders of one
    # floor use none of each other. Without the line, each folder is a floor.
    local floors
    floors=$(sed -n 's/^Floors, lowest first: //p' "$root/CONTRIBUTING.md" | head -1)
    local folders
    folders=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
    local status=0 folder
    for folder in $folders; do
        if ! grep -qx "$folder" <<<"$order"; then
            echo "src/$folder: not in the folder map of CONTRIBUTING.md" >&2
            status=1
        fi
    done
    # Every quoted or angled include whose first part is a folder of the map,
    # against the rank of the including file's own folder.
    find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0 |
        sort -z |
        xargs -0 awk -v order="$order" -v floors="$floors" -v prefix="$root/src/" '
            BEGIN {
                n = split(order, names, "\n")
                for (i = 1; i <= n; ++i) rank[names[i]] = i
                if (floors != "") {
                    f = split(floors, level, /[ \t]*<[ \t]*/)
                    for (i = 1; i <= f; ++i) {
                        m = split(level[i], onFloor, /[ \t]*,[ \t]*/)
                        for (j = 1; j <= m; ++j) {
                            gsub(/[ \t.`]/, "", onFloor[j])
                            if (onFloor[j] in rank) rank[onFloor[j]] = i
                        }
                    }
                }
                bad = 0
            }
            FNR == 1 {
                path = substr(FILENAME, length(prefix) + 1)
                split(path, parts, "/")
                own = parts[1]
            }
            /^[ \t]*#[ \t]*include[ \t]*["<]/ {
                target = $0
                sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", target)
                sub(/[">].*$/, "", target)
                split(target, tparts, "/")
                used = tparts[1]
                if (!(used in rank) || !(own in rank) || index(target, "/") == 0) next
                if (rank[used] > rank[own] || (rank[used] == rank[own] && used != own)) {
                    printf "src/%s:%d: %s includes %s, a folder not below it in the folder map of CONTRIBUTING.md\n",
                        path, FNR, own, target > "/dev/stderr"
                    bad = 1
                }
            }
            END { exit bad }' || status=1
    return $status
}

self_test() {
    local root=$1
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # Each case: the file that gets the line, the line, and whether the check
    # must then fail.
    local cases=(
        'src/model/StationList.h|#include "widgets/MainWindow.h"|fail'
        'src/files/ListCsv.cpp|  #  include <commands/ListCommands.h>|fail'
        'src/model/ListKind.h|#include "files/AtomicFile.h"|fail'
        'src/schedule/network/Planted.cpp|#include "session/WorkingCopies.h"|fail'
        'src/files/ListCsv.cpp|#include "schedule/network/HttpScheduleFetcher.h"|fail'
        'src/rules/Planted/Deeper.h|#include "cli/CliCommand.h"|fail'
        'src/planted/Planted.h|#include "model/ListKind.h"|fail'
        'src/rules/CsvImport.cpp|#include "schedule/OnAir.h"|fail'
        'src/schedule/OnAir.cpp|#include "rules/FieldRules.h"|fail'
        'src/find/FindFold.cpp|#include "files/AtomicFile.h"|fail'
        'src/widgets/MainWindow.h|#include "model/StationList.h"|pass'
        'src/schedule/network/Planted.cpp|#include "schedule/ScheduleEntry.h"|pass'
        'src/app/Program.cpp|#include "cli/CliCommand.h"|pass'
        'src/model/StationList.h|// #include "widgets/MainWindow.h"|pass'
        'src/model/StationList.h|#include "Planted.h"|pass'
    )
    local failures=0 entry file line expected
    if ! check "$root" 2>"$scratch/untouched.err"; then
        echo "self-test: the tree as it is fails the check:" >&2
        cat "$scratch/untouched.err" >&2
        failures=1
    fi
    for entry in "${cases[@]}"; do
        IFS='|' read -r file line expected <<<"$entry"
        rm -rf "$scratch/tree"
        mkdir -p "$scratch/tree"
        cp -R "$root/src" "$root/CONTRIBUTING.md" "$scratch/tree/"
        mkdir -p "$(dirname "$scratch/tree/$file")"
        printf '%s\n' "$line" >>"$scratch/tree/$file"
        local got=pass
        check "$scratch/tree" 2>"$scratch/err" || got=fail
        if [ "$got" != "$expected" ]; then
            echo "self-test: $file with '$line': the check says $got, should $expected" >&2
            cat "$scratch/err" >&2
            failures=1
        elif [ "$got" = fail ] && ! grep -qE "^($file:[0-9]+:|${file%/*}: not in)" "$scratch/err"; then
            echo "self-test: $file with '$line': the failure does not name the file" >&2
            cat "$scratch/err" >&2
            failures=1
        fi
    done
    return $failures
}

here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --self-test ]; then
    self_test "${2:-$here}"
else
    check "${1:-$here}"
fi
