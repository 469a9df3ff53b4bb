# Used by scripts/web: the WebAssembly tool chain, the dependency prefix and the game's web build.
# shellcheck shell=bash

WEB_DEPS="$ROOT/build/web-deps"
WEB_PREFIX="$WEB_DEPS/prefix"
WEB_BUILD="$ROOT/build/web"        # the site: the page and the program
WEB_CMAKE="$ROOT/build/web-cmake"  # the build tree (also the model and search tests for node)
WEB_SOURCES=(freetype libsdl2 libsdl2-image libsdl2-ttf)
# emcc's optimiser needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
# Every object of a threaded WebAssembly module needs atomics: the dependencies too.
WEB_CFLAGS="-pthread -O2"

web_ensure_tools() {
  ensure_packages "${WEB_PACKAGES[@]}"
  # Node.js and npm may come from elsewhere than Debian (npm is then part of the nodejs package).
  command -v node >/dev/null || ensure_packages nodejs
  command -v npm >/dev/null || ensure_packages npm
  web_ensure_deb_src
}

# apt-get source needs deb-src entries: the machine's own Debian sources, copied as deb-src.
web_ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt-get source needs deb-src entries; add them as root (a copy of the deb entries as deb-src)" >&2
    return 1
  fi
  local out=/etc/apt/sources.list.d/vorn-deb-src.sources
  : >"$out.new"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -q 'deb.debian.org\|debian' "$f" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" >>"$out.new"
    echo >>"$out.new"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/vorn-deb-src.list || true
  fi
  mv "$out.new" "$out"
  apt-get update -qq
}

# The versions the prefix was built from: the Debian source versions, GoogleTest's and emscripten's.
web_dep_versions() {
  local p
  for p in "${WEB_SOURCES[@]}"; do
    apt-get source --print-uris "$p" 2>/dev/null | awk '/\.dsc/ {print $2}'
  done
  dpkg-query -W -f='googletest ${Version}\n' libgtest-dev
  emcc --version | head -1
  echo "cflags $WEB_CFLAGS"
}

# web_cmake_dep NAME SOURCE_DIR [CMAKE ARGS...]: configures, builds and installs one library into the prefix.
web_cmake_dep() {
  local name=$1 src=$2; shift 2
  echo "web: building $name"
  emcmake cmake -S "$src" -B "$WEB_DEPS/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" \
    -DCMAKE_C_FLAGS="$WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_CFLAGS" -DBUILD_SHARED_LIBS=OFF \
    "$@" >"$WEB_DEPS/log/$name-configure.txt" 2>&1 || {
    echo "web: configuring $name failed, see $WEB_DEPS/log/$name-configure.txt" >&2; return 1; }
  cmake --build "$WEB_DEPS/build/$name" -- -j"$(web_jobs)" >"$WEB_DEPS/log/$name-build.txt" 2>&1 &&
    cmake --install "$WEB_DEPS/build/$name" >>"$WEB_DEPS/log/$name-build.txt" 2>&1 || {
    echo "web: building $name failed, see $WEB_DEPS/log/$name-build.txt" >&2; return 1; }
}

web_jobs() { echo "${VORN_JOBS:-$(nproc)}"; }

# web_pc NAME VERSION LIBS REQUIRES: a pkg-config file for a static library that installs none.
web_pc() {
  cat >"$WEB_PREFIX/lib/pkgconfig/$1.pc" <<EOF
prefix=$WEB_PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 (static, WebAssembly)
Version: $2
Requires: $4
Libs: -L\${libdir} $3
Cflags: -I\${includedir}/SDL2
EOF
}

web_build_deps() {
  local wanted
  wanted=$(web_dep_versions)
  if [ -f "$WEB_DEPS/versions.txt" ] && [ "$(cat "$WEB_DEPS/versions.txt")" = "$wanted" ]; then return 0; fi
  local started=$SECONDS
  rm -rf "$WEB_DEPS"
  mkdir -p "$WEB_DEPS/src" "$WEB_DEPS/log" "$WEB_PREFIX/lib/pkgconfig"
  (cd "$WEB_DEPS/src" && apt-get source -qq "${WEB_SOURCES[@]}" >"$WEB_DEPS/log/sources.txt" 2>&1) || {
    echo "web: apt-get source failed, see $WEB_DEPS/log/sources.txt" >&2; return 1; }
  local src="$WEB_DEPS/src"
  web_cmake_dep freetype "$(ls -d "$src"/freetype-*/ | head -1)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  web_cmake_dep sdl2 "$(ls -d "$src"/libsdl2-2*/ | head -1)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=ON -DSDL_PTHREADS=ON
  web_cmake_dep sdl2-image "$(ls -d "$src"/libsdl2-image-*/ | head -1)" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_INSTALL=ON
  web_cmake_dep sdl2-ttf "$(ls -d "$src"/libsdl2-ttf-*/ | head -1)" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
  web_cmake_dep googletest /usr/src/googletest -DCMAKE_CXX_FLAGS="$WEB_CFLAGS -fexceptions" -Dgtest_disable_pthreads=OFF
  web_pc SDL2_image 2.6 -lSDL2_image sdl2
  web_pc SDL2_ttf 2.20 "-lSDL2_ttf -lfreetype" sdl2
  echo "$wanted" >"$WEB_DEPS/versions.txt"
  echo "web: dependencies built in $((SECONDS - started)) s"
}

web_build_game() {
  local started=$SECONDS
  PKG_CONFIG_LIBDIR="$WEB_PREFIX/lib/pkgconfig" emcmake cmake -S "$ROOT" -B "$WEB_CMAKE" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" -DVORN_BENCH=OFF -DVORN_TESTS=ON -DVORN_WEB_SITE="$WEB_BUILD" >"$WEB_DEPS/log/game-configure.txt" 2>&1 || {
    cat "$WEB_DEPS/log/game-configure.txt" >&2; return 1; }
  PKG_CONFIG_LIBDIR="$WEB_PREFIX/lib/pkgconfig" cmake --build "$WEB_CMAKE" -- -j"$(web_jobs)" || return 1
  echo "web: game built in $((SECONDS - started)) s into $WEB_BUILD"
}
web_serve() {
  echo "web: open http://127.0.0.1:$1/ (served from $WEB_BUILD on this machine only; Ctrl+C stops)"
  exec node "$ROOT/web/serve.mjs" "$WEB_BUILD" "$1"
}

# Playwright's library (no browser of its own: the test drives the system's Chromium), kept in build/.
web_node_modules() {
  local dir="$ROOT/build/web-node"
  if ! cmp -s "$ROOT/tests/web/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
    mkdir -p "$dir"
    cp "$ROOT/tests/web/package.json" "$ROOT/tests/web/package-lock.json" "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) || return 1
  fi
}

# The model, search and number tests under node, then the browser test.
web_test() {
  (cd "$WEB_CMAKE" && ctest --output-on-failure -j"$(web_jobs)") || return 1
  web_node_modules || return 1
  VORN_WEB_SITE="$WEB_BUILD" VORN_WEB_NODE="$ROOT/build/web-node" VORN_WEB_SHOTS="$ROOT/build/web-test" \
    node --test --test-reporter=spec "$ROOT/tests/web/browser-test.mjs" || return 1
  echo "web: screenshots in $ROOT/build/web-test/"
}
