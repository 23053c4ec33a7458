#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program, warnings not fatal) and
# starts Zelv Morvik!.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build_program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): Zelv Morvik! needs a desktop to show its window." >&2
  exit 1
fi
exec "$BUILD_DIR/zelvmorvik" "$@"
