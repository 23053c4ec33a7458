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

# Warnings are errors in this build (the one CI runs); ZELV_WERROR=OFF in the environment
# lets a work-in-progress build through.
build_project() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELV_WERROR="${ZELV_WERROR:-ON}" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

# The same sources with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of their own.
SANITIZED_BUILD_DIR="${ZELV_SANITIZED_BUILD_DIR:-$ROOT/build-asan}"
build_sanitized() {
  cmake -S "$ROOT" -B "$SANITIZED_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELV_SANITIZE=ON >/dev/null
  cmake --build "$SANITIZED_BUILD_DIR" --parallel "$(nproc)" --target zelv_tests zelv_core_tests
}
