#!/bin/sh
# hud_in_xvfb.sh VORN SCRIPT WORKDIR: runs a game script in a real window under xvfb-run, in WORKDIR
# (screenshots land below it), with the program options of the script's "# vorn-args:" line and an
# empty data folder. Exits 77 (skipped) when xvfb-run is not installed.
vorn="$1"; script="$2"; work="$3"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
args=$(sed -n 's/^# vorn-args://p' "$script" | head -n 1)
rm -rf "$work" && mkdir -p "$work/data" && cd "$work" || exit 1
sed -n 's#^screenshot \(.*\)/[^/]*$#\1#p' "$script" | while read -r dir; do mkdir -p "$dir"; done
# The options are words of their own.
# shellcheck disable=SC2086
exec xvfb-run -a -s "-screen 0 1024x1280x24" "$vorn" --seed 1 --data-dir "$work/data" $args --script "$script"
