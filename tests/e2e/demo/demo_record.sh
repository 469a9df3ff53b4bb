#!/bin/sh
# demo_record.sh VORN SCRIPT WORKDIR: runs the demo recording script headless at 1080 x 1920 with the
# tool's folder in WORKDIR and checks what it wrote: one recording folder named by the time with
# exactly the frames Prefix_00000.png to Prefix_00019.png, and one screenshot Prefix_Phone1920_HHmmss.png.
set -eu
vorn=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work/shots" "$work/data"
cd "$work"
"$vorn" --headless --fixed-dt 0.0166667 --seed 1 --size 1080x1920 --data-dir "$work/data" --mode 1 \
  --demo-dir "$work/shots" --script "$script"

folders=$(find shots -mindepth 1 -maxdepth 1 -type d)
[ "$(echo "$folders" | wc -l)" -eq 1 ] || { echo "expected one recording folder, found: $folders" >&2; exit 1; }
echo "$folders" | grep -Eq '^shots/[0-9]{8}_[0-9]{6}$' || { echo "bad folder name: $folders" >&2; exit 1; }
frames=$(ls "$folders" | sort)
expected=$(i=0; while [ $i -lt 20 ]; do printf 'Prefix_%05d.png\n' $i; i=$((i + 1)); done)
[ "$frames" = "$expected" ] || { echo "recorded frames differ:"; echo "$frames"; } >&2
[ "$frames" = "$expected" ] || exit 1
shot=$(find shots -maxdepth 1 -type f -name '*.png')
echo "$shot" | grep -Eq '^shots/Prefix_Phone1920_[0-9]{6}\.png$' || { echo "bad screenshot: $shot" >&2; exit 1; }
echo "demo recording: $folders with 20 frames, $shot"
