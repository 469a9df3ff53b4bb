#!/bin/sh
# run_with_fresh_data.sh DATADIR COMMAND...: empties the data folder, then runs the command. Part of the
# run itself, so every repetition of a scripted run starts without the game its previous run saved.
dir="$1"; shift
rm -rf "$dir" || exit 1
exec "$@"
