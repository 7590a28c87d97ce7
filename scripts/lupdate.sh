#!/usr/bin/env bash
# Brings the translation catalogues up to date with every text of the program's sources: new texts
# come in untranslated, texts that went are kept as vanished for a translator to reuse.
# duvorode-stats prints figures for scripts and stays English.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
"$lupdate" -locations none -extensions cpp,h \
  analysis shellcore playlistcore shell playlistui helpviewer editor mainwindow \
  $(find app -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h') \
  -ts translations/*.ts "$@"
