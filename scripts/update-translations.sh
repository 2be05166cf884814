#!/usr/bin/env bash
# Brings every source text of src/ into the translations (translations/*.ts):
# new texts come in unfinished, texts no longer in the source are dropped.
# Open a .ts in Qt Linguist (or any editor) to translate what is new.
#
#   scripts/update-translations.sh [translations/tunebook_xx.ts ...]
#
# Without arguments every .ts in translations/ is updated; name a new file to
# start a language.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate 2>/dev/null || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools" >&2; exit 1; }
if [ $# -gt 0 ]; then files=("$@"); else files=("$here"/translations/*.ts); fi
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$here/src" -ts "${files[@]}"
