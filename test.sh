#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once plain, once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build_project
export QT_QPA_PLATFORM=offscreen
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

# The sanitizer options are compiled into the tests (tests/sanitizer_options.cpp).
build_sanitized
(cd "$SANITIZED_BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
