#!/bin/sh
# run_with_saved_game.sh DATADIR GAMEFILE COMMAND...: starts the data folder afresh with GAMEFILE as its
# saved game, then runs the command; every repetition of the run starts from the same game.
dir="$1"; game="$2"; shift 2
rm -rf "$dir" || exit 1
mkdir -p "$dir" || exit 1
cp "$game" "$dir/LastGame.xml" || exit 1
exec "$@"
