#!/usr/bin/env bash
# Builds tools/make_logo.cpp against Qt and writes resources/Hemro_Original.jpg.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
g++ -std=c++20 -fPIC -O1 "$ROOT/tools/make_logo.cpp" -o "$WORK/make_logo" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$WORK/make_logo" "$ROOT/resources/Hemro_Original.jpg"
