#!/bin/sh
# idle_cpu.sh VORN [SECONDS] [RUNS]: how much of a core the game takes at rest in a real window under
# Xvfb (software OpenGL), with the clock running and without one. Starts a two-humans game, waits 5 s
# for the start-up to settle, then reads the process's CPU time over SECONDS (default 10) and prints the
# share of one core: the median of RUNS runs (default 1; the cases take turns, so that all see the same
# load), with the machine's load average, since a shared machine's figures move with its load.
# Where a C compiler and SDL's development files are there, the floor is measured the same way: a bare
# SDL program (bench/bare_sdl_idle.c) whose 60 Hz loop only polls events and sleeps, and only sleeps.
# Needs xvfb-run.
set -eu
vorn=$1 seconds=${2:-10} runs=${3:-1}
command -v xvfb-run >/dev/null || { echo "idle_cpu.sh: xvfb-run is missing" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'seconds %s\n' $((seconds + 30)) > "$work/rest.vscript"
ticks=$(getconf CLK_TCK)
bare=
if command -v cc >/dev/null && command -v sdl2-config >/dev/null &&
  cc -O2 "$(dirname "$0")/bare_sdl_idle.c" -o "$work/bare_sdl_idle" $(sdl2-config --cflags --libs) 2>/dev/null; then
  bare=$work/bare_sdl_idle
fi

measure() {  # file for the figure, then the program and its arguments
  out=$1; shift
  rm -rf "$work/data"
  xvfb-run -a -s "-screen 0 720x1280x24" "$@" >/dev/null 2>&1 &
  runner=$!
  sleep 5
  pid=$(pgrep -P "$runner" -f "^$1( |\$)")
  t0=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  sleep "$seconds"
  t1=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f\n", 100 * (b - a) / hz / s }' >>"$out"
}

game() {  # file for the figure, then the game's options
  out=$1; shift
  measure "$out" "$vorn" --size 540x960 --data-dir "$work/data" "$@" --script "$work/rest.vscript"
}

report() {  # label, file of figures
  sort -n "$2" | awk -v l="$1" '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%-36s %5.1f %% of a core (median of %d:", l, m, NR
    for (i = 1; i <= NR; i++) printf " %.1f", v[i]
    print ")" }'
}

load0=$(cut -d' ' -f1 /proc/loadavg)
i=0
while [ "$i" -lt "$runs" ]; do
  game "$work/clock" --mode 0 --clock 300
  game "$work/noclock" --mode 0 --clock 0
  if [ -n "$bare" ]; then
    measure "$work/barepoll" "$bare" poll
    measure "$work/baresleep" "$bare" sleep
  fi
  i=$((i + 1))
done
report "at rest, clock running" "$work/clock"
report "at rest, no clock" "$work/noclock"
if [ -n "$bare" ]; then
  report "bare SDL loop, polling and sleeping" "$work/barepoll"
  report "bare SDL loop, sleeping only" "$work/baresleep"
fi
echo "load average $load0 at the start, $(cut -d' ' -f1 /proc/loadavg) at the end, on $(nproc) cores"
