#!/bin/sh
# idle_cpu.sh VORN [SECONDS]: how much of a core the game takes at rest in a real window under Xvfb
# (software OpenGL), with the clock running and without one. Starts a two-humans game, waits 5 s for
# the start-up to settle, then reads the process's CPU time over SECONDS (default 10) and prints the
# share of one core. Needs xvfb-run.
set -eu
vorn=$1 seconds=${2:-10}
command -v xvfb-run >/dev/null || { echo "idle_cpu.sh: xvfb-run is missing" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'seconds %s\n' $((seconds + 30)) > "$work/rest.vscript"
ticks=$(getconf CLK_TCK)

measure() {  # label, then the game's options
  label=$1; shift
  rm -rf "$work/data"
  xvfb-run -a -s "-screen 0 720x1280x24" "$vorn" --size 540x960 --data-dir "$work/data" "$@" \
    --script "$work/rest.vscript" >/dev/null 2>&1 &
  runner=$!
  sleep 5
  pid=$(pgrep -n -f "vorn .*$work/rest.vscript")
  t0=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  sleep "$seconds"
  t1=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v hz="$ticks" -v s="$seconds" -v l="$label" \
    'BEGIN { printf "%-28s %5.1f %% of a core\n", l, 100 * (b - a) / hz / s }'
}

measure "at rest, clock running" --mode 0 --clock 300
measure "at rest, no clock" --mode 0 --clock 0
