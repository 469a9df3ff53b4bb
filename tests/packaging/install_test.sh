#!/bin/sh
# install_test.sh BUILD SOURCE APP_ID: installs the build into a temporary prefix and runs the installed
# programs from there, as a user of the package would: `vorn --version`, the folders it reads and a
# headless scripted run on the installed pictures (no VORN_ASSETS_DIR, working folder outside the source
# tree). Checks that the desktop files are installed and, where desktop-file-validate and appstreamcli
# are present, validates the desktop entry and the metainfo.
build="$1"; source="$2"; id="$3"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAIL: $*"; exit 1; }
unset VORN_ASSETS_DIR VORN_FONT_DIR

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
share="$prefix/share"
for f in bin/vorn bin/vorn-cli share/vorn/app/icon.svg share/vorn/showcase/token.svg \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" share/doc/vorn/copyright; do
  [ -s "$prefix/$f" ] || fail "$f not installed"
done
for size in 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || fail "no ${size}px icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}px icon is $dims"
done
[ -d "$share/vorn/tools" ] && fail "the picture tools were installed"
if command -v help2man >/dev/null; then
  for page in vorn vorn-cli; do
    gzip -dc "$share/man/man6/$page.6.gz" 2>/dev/null | grep -q "Print the name and version" || fail "no manual page for $page"
  done
fi
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry names another icon"

version=$(sed -n 's/^project(Vorn VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$("$prefix/bin/vorn" --version)" = "vorn $version" ] || fail "installed vorn --version"
[ "$("$prefix/bin/vorn-cli" --version)" = "vorn-cli $version" ] || fail "installed vorn-cli --version"
head -n 1 "$source/packaging/changelog" | grep -q "($version)" || fail "packaging/changelog has no entry for $version"

cd "$work" || exit 1
paths=$("$prefix/bin/vorn" --paths --data-dir "$work/data")
echo "$paths" | grep -qx "assets: $(cd "$share/vorn" && pwd -P)" || fail "the installed vorn reads its pictures elsewhere: $paths"
"$prefix/bin/vorn" --headless --fixed-dt 0.0166667 --seed 1 --data-dir "$work/data" \
  --script "$source/tests/packaging/installed_run.vscript" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed scripted run"; }
grep -q "Cannot load" "$work/run.log" && { cat "$work/run.log"; fail "pictures missing from the installed layout"; }
[ "$(wc -c <"$work/installed_run.png")" -gt 10000 ] || fail "no screenshot of the installed run"
"$prefix/bin/vorn-cli" check "$work/data/LastGame.xml" >/dev/null || fail "the installed run's saved game does not load"

if command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null; then
  desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
  echo "desktop-file-validate or appstreamcli not installed: the desktop entry and metainfo were not validated"
fi
echo "installed layout works"
