#!/bin/sh
# quit_on_signal.sh VORN VORN_CLI DATADIR SIGNAL: a headless game ended by SIGTERM or SIGINT exits with
# status 0 and leaves a loadable saved game holding the game in progress. The data folder starts with
# a temporary file of a killed save (its process is gone), which start-up removes, and a foreign file,
# which stays.
vorn=$1 cli=$2 dir=$3 sig=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$dir" && mkdir -p "$dir" || exit 1
sh -c 'exit 0' & dead=$!
wait $dead
echo partial > "$dir/LastGame.xml.tmp-$dead-0"
echo mine > "$dir/notes.txt"
cd "$dir" || exit 1
"$vorn" --headless --fixed-dt 0.0166667 --seed 1 --data-dir "$dir" --mode 0 --clock 77 --safe-move 0 \
  --script "$here/quit_on_signal.vscript" &
pid=$!
tries=0
while [ ! -s ready.png ]; do
  tries=$((tries + 1))
  if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
    echo "the run did not get ready"; kill -KILL $pid 2>/dev/null; exit 1
  fi
  sleep 0.1
done
kill -"$sig" $pid
wait $pid
status=$?
fail() { echo "$1"; exit 1; }
[ $status -eq 0 ] || fail "exit status $status after SIG$sig, expected 0"
"$cli" check LastGame.xml > /dev/null || fail "the saved game does not load"
grep -q 'GameTimeLimit="77"' LastGame.xml || fail "the saved game is not this run's"
[ "$(grep -c '<Move ' LastGame.xml)" -eq 2 ] || fail "the saved game lacks the two tokens"
[ ! -e "LastGame.xml.tmp-$dead-0" ] || fail "the stale temporary file is still there"
[ "$(cat notes.txt)" = mine ] || fail "the foreign file was touched"
echo "SIG$sig: status 0, game saved"
