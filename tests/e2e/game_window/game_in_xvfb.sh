#!/bin/sh
# game_in_xvfb.sh VORN SCRIPT WORKDIR: plays the game's opening moves in a real window under xvfb-run
# (real time, a fresh data folder) and checks that the screenshot was written. Exits 77 (skipped) when
# xvfb-run is not installed.
vorn="$1"; script="$2"; work="$3"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
mkdir -p "$work" && cd "$work" && rm -rf data game_window.png
xvfb-run -a -s "-screen 0 1024x1280x24" "$vorn" --seed 1 --data-dir "$work/data" --script "$script" || exit 1
test -s game_window.png || { echo "no screenshot written"; exit 1; }
test -s data/LastGame.xml || { echo "the game was not saved when the window closed"; exit 1; }
