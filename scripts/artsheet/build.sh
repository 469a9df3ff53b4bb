#!/usr/bin/env bash
# Builds the art contact-sheet tool into build-art/artsheet and draws the sheets into build-art/sheets/.
# Installs what is missing, like scripts/run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/lib.sh"
ensure_packages "${RUN_PACKAGES[@]}"
out="${1:-$root/build-art}"
mkdir -p "$out/sheets"
# The art layer and the layer below it, as the game links them.
g++ -std=c++20 -O2 -Wall -Wextra -pthread -I"$root/src" "$root/scripts/artsheet/artsheet.cpp" \
  "$root"/src/scene/art/*.cpp "$root"/src/log/*.cpp \
  $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf) -o "$out/artsheet"
tool="$out/artsheet"
a="$root/assets"
for i in 0 1 2; do "$tool" board "$a" "$i" "$out/sheets/board$i.png" 0.5; done
for i in 0 1 2; do
  "$tool" mock "$a" "$i" "$out/sheets/mock$i.png"
  "$tool" mock "$a" "$i" "$out/sheets/mock${i}_over.png" over
done
"$tool" modes "$out/sheets/modes.png" 160
"$tool" modes "$out/sheets/modes_small.png" 64
"$tool" avatars "$out/sheets/avatars.png" 128
"$tool" avatars "$out/sheets/avatars_small.png" 64
for d in skins/wood skins/night skins/contrast board hud banner icons menu ui; do
  [ -d "$a/$d" ] || continue
  name="${d//\//_}"
  "$tool" sheet "$out/sheets/$name.png" 160 "$a/$d"/*.svg
  "$tool" sheet "$out/sheets/${name}_small.png" 48 "$a/$d"/*.svg
done
echo "sheets in $out/sheets"
