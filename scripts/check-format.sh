#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/, bench/ or fuzz/ differs from what
# clang-format makes of it with the tree's .clang-format, naming each place.
#
#   CLANG_FORMAT  the clang-format to run (default: clang-format on PATH)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
clang_format=${CLANG_FORMAT:-clang-format}
cd "$here"
find src tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 "$clang_format" --dry-run -Werror
