#!/bin/sh
# controls_in_xvfb.sh VORN SCRIPT WORKDIR: runs the showcase's controls page in a real window under
# xvfb-run and checks that the screenshot was written. Exits 77 (skipped) when xvfb-run is missing.
vorn="$1"; script="$2"; work="$3"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
mkdir -p "$work" && cd "$work" && rm -f controls_window.png
xvfb-run -a -s "-screen 0 1024x1280x24" "$vorn" --showcase --seed 1 --fixed-dt 0.0166667 --data-dir "$work/data" \
  --script "$script" || exit 1
test -s controls_window.png || { echo "no screenshot written"; exit 1; }
