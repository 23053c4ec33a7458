#!/usr/bin/env bash
# Builds tools/make_artwork.cpp against Qt and writes the bar graphics and product logos to
# resources/artwork/; then writes the two factsheets and their pictures (make_factsheet.py).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
g++ -std=c++20 -fPIC -O1 "$ROOT/tools/make_artwork.cpp" -o "$WORK/make_artwork" $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$ROOT/resources/artwork"
QT_QPA_PLATFORM=offscreen "$WORK/make_artwork" "$ROOT/resources/artwork"
/usr/bin/python3 "$ROOT/tools/make_factsheet.py"
