#!/bin/sh
# command_lines.sh VORN_CLI [VORN]: the command lines of both programs as a user types them, without a
# display: --help and --version on standard output with status 0, refusals on standard error with status
# 2 and the option's name. One line per case: expect STATUS STREAM PATTERN PROGRAM ARGS...
cli="$1"; vorn="$2"
games="$(dirname "$0")/../data/savedgames"
unset DISPLAY WAYLAND_DISPLAY
failures=0
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

expect() {
  status=$1; stream=$2; pattern=$3; shift 3
  "$@" >"$work/out" 2>"$work/err"
  got=$?
  other=err; [ "$stream" = err ] && other=out
  if [ "$got" -ne "$status" ]; then
    echo "FAIL: $*: status $got, expected $status"; failures=$((failures + 1))
  elif ! grep -q -e "$pattern" "$work/$stream"; then
    echo "FAIL: $*: no \"$pattern\" on std$stream:"; cat "$work/$stream"; failures=$((failures + 1))
  elif [ "$status" -ne 1 ] && [ -s "$work/$other" ]; then
    echo "FAIL: $*: unexpected std$other:"; cat "$work/$other"; failures=$((failures + 1))
  fi
}

expect 0 out 'Subcommands:' "$cli" --help
expect 0 out '^vorn-cli [0-9][0-9.]*$' "$cli" --version
expect 2 err 'A subcommand is required' "$cli"
expect 2 err 'no command "frobnicate"' "$cli" frobnicate
expect 2 err '--bogus' "$cli" check "$games/full.xml" --bogus
for command in bench best check eval moves resave selfplay show; do
  expect 0 out "Usage: vorn-cli $command" "$cli" $command --help
done
expect 0 out '"ok":true' "$cli" check "$games/full.xml"
expect 1 out '"ok":false' "$cli" check "$games/missing.xml"
expect 2 err 'FILE is required' "$cli" check
expect 2 err 'not expected' "$cli" check "$games/full.xml" "$games/full.xml"
expect 2 err 'OUT is required' "$cli" resave "$games/full.xml"
expect 2 err '--level is required' "$cli" best "$games/full.xml"
expect 2 err '--level: takes a whole number from 0 to 5' "$cli" best "$games/full.xml" --level 6
expect 2 err '--depth: takes an even number' "$cli" best "$games/full.xml" --level 1 --depth 3
expect 2 err '--depth: takes a whole number from 2 to 16' "$cli" best "$games/full.xml" --level 1 --depth 18
expect 2 err '--nth: takes a whole number' "$cli" best "$games/full.xml" --level 1 --nth 0
expect 2 err '--seed: takes a whole number' "$cli" eval "$games/full.xml" --seed x
expect 2 err '--seed needs a value: S' "$cli" eval "$games/full.xml" --seed
expect 2 err '--exclude: not a whole number' "$cli" moves "$games/full.xml" --exclude "1,x"
expect 2 err '--exclude: cell without a comma' "$cli" moves "$games/full.xml" --exclude "1;2"
expect 2 err '--games is required' "$cli" selfplay --p1 0 --p2 0
expect 2 err '--p2: takes a whole number from 0 to 5' "$cli" selfplay --p1 0 --p2 -1 --games 1
expect 2 err '--size: takes a whole number from 5 to 64' "$cli" selfplay --p1 0 --p2 0 --games 1 --size 65
expect 2 err '--save-at requires --out' "$cli" selfplay --p1 0 --p2 0 --games 1 --save-at 3
expect 2 err '--save-at: takes a whole number' "$cli" selfplay --p1 0 --p2 0 --games 1 --out "$work/sp" --save-at 3,x
expect 2 err '--depth: takes an even number' "$cli" bench --depth 5

if [ -n "$vorn" ]; then
  expect 0 out 'Tournament shortcut' "$vorn" --help
  expect 0 out 'Usage: vorn' "$vorn" -h
  expect 0 out '^vorn [0-9][0-9.]*$' "$vorn" --version
  expect 2 err 'The following argument was not expected: --bogus' "$vorn" --bogus
  expect 2 err '--clock: takes a whole number from 0 to 86400, not "soon"' "$vorn" --clock soon
  expect 2 err 'no display' "$vorn" --data-dir "$work/data"
  expect 0 out "data: $work/data" "$vorn" --paths --data-dir "$work/data"
  expect 0 out 'seed 3, 7x7 board' "$vorn" --terminal --seed 3 --size 7
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all command lines answered as expected"
