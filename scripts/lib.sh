# Shared by scripts/run and scripts/test: package checks and the build.
# shellcheck shell=bash

RUN_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  fonts-dejavu-core nlohmann-json3-dev libcli11-dev)
TEST_PACKAGES=("${RUN_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  clang libclang-rt-14-dev desktop-file-utils appstream)
# scripts/package: manual pages from --help, the .deb's dependencies (dpkg-shlibdeps) and its check.
PACKAGE_PACKAGES=("${RUN_PACKAGES[@]}" help2man dpkg-dev file lintian)
# The browser build (scripts/web): emscripten, the tools that unpack Debian's sources, the browser test's
# Chromium; GoogleTest's sources come with libgtest-dev.
WEB_PACKAGES=(emscripten dpkg-dev cmake ninja-build pkg-config fonts-dejavu-core libgtest-dev libcli11-dev
  chromium chromium-driver)
# scripts/measure-startup: GNU time for the peak resident memory, taskset (util-linux) for two cores.
MEASURE_PACKAGES=(xvfb xauth time util-linux)

# ensure_packages PKG...: installs what is missing with apt-get as root; otherwise prints the
# exact command to run and fails.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null || {
      echo "apt-get install failed" >&2; return 1; }
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}

# configure_and_build DIR BUILD_TYPE [CMAKE ARGS...]; VORN_JOBS limits the parallel jobs (default: all cores).
configure_and_build() {
  local dir=$1 type=$2; shift 2
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null &&
    cmake --build "$dir" -- -j"${VORN_JOBS:-$(nproc)}"
}
