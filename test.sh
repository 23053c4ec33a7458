#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once plain, once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build_project
export QT_QPA_PLATFORM=offscreen
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

build_sanitized
# Leak checks stay off: Qt's offscreen platform and fontconfig keep allocations to the end.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$SANITIZED_BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
