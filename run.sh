#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program, warnings not fatal) and
# starts Zelv Morvik!.
# The display is looked for first, so a machine without one learns it before the build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): Zelv Morvik! needs a desktop to show its window." >&2
  echo "To build and start it without a screen (its window stays invisible), run: QT_QPA_PLATFORM=offscreen ./run.sh" >&2
  exit 1
fi
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build_program
exec "$BUILD_DIR/zelvmorvik" "$@"
