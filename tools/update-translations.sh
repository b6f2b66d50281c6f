#!/usr/bin/env bash
# Brings each English catalogue up to date with the texts of its folders: new texts come in
# unfinished, texts no longer said are marked obsolete, translations already made stay.
# translations/pelorix_en.ts holds the windows (src/app, src/ui), the calculation (with the limits
# a plan breaks), the settings, the storage, the file formats and the import preview;
# translations/core_en.ts the journal and its window, the statements, the account, the analysis,
# the exchange and the volatility.
# usage: tools/update-translations.sh [FOLDER]   updates the catalogues of FOLDER (translations/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
catalogues="${1:-$root/translations}"
lupdate=/usr/lib/qt6/bin/lupdate
options=(-locations none -tr-function-alias "translate+=say,QT_TRANSLATE_NOOP+=SAY_NOOP"
         -source-language ru -target-language en -extensions cpp,h,ui)
update() {
  local catalogue="$1"
  shift
  local folders=()
  for f in "$@"; do [ -d "$root/src/$f" ] && folders+=("$root/src/$f"); done
  # The C++ parser's notes on classes it cannot see whole are no news.
  "$lupdate" "${options[@]}" "${folders[@]}" -ts "$catalogues/$catalogue" 2>&1 |
    grep -v 'Ignoring definition of undeclared qualified class' || true
}
update pelorix_en.ts app ui base forex settings storage formats import presets calc network
[ ! -e "$catalogues/core_en.ts" ] || update core_en.ts journal journal_window statements account analysis exchange volatility
