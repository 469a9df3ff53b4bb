#!/bin/sh
# refused_runs.sh VORN DATADIR: runs that cannot work are refused at once with status 2 and a message
# naming what is wrong: a headless run without a script, a script that is a folder, a device that
# never ends (/dev/zero), a line too long, a frame count that does not fit.
vorn=$1 dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
long="$dir/long.vscript"
printf 'frames 1\n#%05000d\n' 0 > "$long"
huge="$dir/huge.vscript"
printf 'frames 99999999999999999999\n' > "$huge"
failed=0
expect_refused() {
  message=$1; shift
  out=$(ulimit -v 4000000; timeout 60 "$vorn" --headless --fixed-dt 0.0166667 --data-dir "$dir" "$@" 2>&1)
  status=$?
  if [ $status -ne 2 ] || ! printf '%s' "$out" | grep -qF -- "$message"; then
    echo "FAILED: vorn $*: status $status, expected 2 and \"$message\"; output:"; printf '%s\n' "$out" | tail -3
    failed=1
  fi
}
expect_refused "--headless needs --script FILE"
expect_refused "$dir: a folder, not a script" --script "$dir"
expect_refused "/dev/zero: the script is larger than 1 MiB" --script /dev/zero
expect_refused "$long:2: the line is longer than 4096 characters" --script "$long"
expect_refused "$huge:1: frames needs a whole number" --script "$huge"
exit $failed
