# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZELV_BUILD_DIR:-$ROOT/build}"

install_missing_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/tools/debian-packages.txt" | sed '/^\s*$/d')
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# Builds the named targets, or everything without a name. Warnings are errors here (the
# build test.sh and CI run) unless ZELV_WERROR=OFF is set in the environment.
build_project() {
  local targets=()
  (($#)) && targets=(--target "$@")
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELV_WERROR="${ZELV_WERROR:-ON}" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

# The program alone, for a user who wants to run it: a warning a newer compiler finds in
# our code must not stop them (ZELV_WERROR=ON in the environment turns it back on).
build_program() {
  ZELV_WERROR="${ZELV_WERROR:-OFF}" build_project zelvmorvik
}

# The same sources with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of their own.
SANITIZED_BUILD_DIR="${ZELV_SANITIZED_BUILD_DIR:-$ROOT/build-asan}"
build_sanitized() {
  cmake -S "$ROOT" -B "$SANITIZED_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELV_SANITIZE=ON >/dev/null
  cmake --build "$SANITIZED_BUILD_DIR" --parallel "$(nproc)" --target zelv_tests zelv_core_tests
}
